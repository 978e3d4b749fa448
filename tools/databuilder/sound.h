// "drop.wav", the click sound the windows play when a menu or list opens: a
// short soft click synthesized here, so that no recorded sound ships.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lumen::databuilder {

inline constexpr int kClickSampleRate = 22050;  // samples a second, one channel
inline constexpr int kClickSamples = 1323;      // 60 ms

// The click: a 1.5 kHz sine that rises in 1.5 ms and dies away exponentially
// (time constant 9 ms), peaking near a quarter of full scale, faded to
// silence over its last 5 ms. Computed with additions and multiplications
// by fixed constants only, so every build gives the same samples.
std::vector<std::int16_t> clickSamples();

// A RIFF/WAVE file of 16-bit PCM, one channel, at `sampleRate`.
std::string waveFile(std::span<const std::int16_t> samples, int sampleRate);

// The bytes of "drop.wav".
std::string dropWav();

}  // namespace lumen::databuilder
