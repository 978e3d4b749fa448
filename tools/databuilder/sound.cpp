#include "tools/databuilder/sound.h"

#include <cmath>

namespace lumen::databuilder {

namespace {

// cos and sin of 2 pi 1500 / 22050, and exp(-1 / (0.009 * 22050)): written
// out rather than computed, so that no maths library's last digit can change
// the bytes.
constexpr double kCosStep = 0.9100351111642666;
constexpr double kSinStep = 0.4145311766902954;
constexpr double kDecayStep = 0.9949736220692688;
constexpr int kAttack = 33;   // 1.5 ms
constexpr int kFadeOut = 110;  // 5 ms
constexpr double kLevel = 0.25 * 32767.0;

void putLe(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<std::int16_t> clickSamples() {
  std::vector<std::int16_t> samples(kClickSamples);
  // sin(n w) by the recurrence s[n+1] = 2 cos(w) s[n] - s[n-1].
  double previous = -kSinStep;  // sin(-w)
  double current = 0.0;         // sin(0)
  double decay = 1.0;
  for (int n = 0; n < kClickSamples; ++n) {
    double envelope = decay;
    if (n < kAttack) envelope *= double(n) / kAttack;
    if (n >= kClickSamples - kFadeOut) envelope *= double(kClickSamples - 1 - n) / (kFadeOut - 1);
    samples[std::size_t(n)] = std::int16_t(std::lround(kLevel * envelope * current));
    const double next = 2.0 * kCosStep * current - previous;
    previous = current;
    current = next;
    decay *= kDecayStep;
  }
  return samples;
}

std::string waveFile(std::span<const std::int16_t> samples, int sampleRate) {
  const auto dataBytes = std::uint32_t(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  putLe(out, 36 + dataBytes, 4);
  out += "WAVE";
  out += "fmt ";
  putLe(out, 16, 4);                           // format chunk size
  putLe(out, 1, 2);                            // PCM
  putLe(out, 1, 2);                            // one channel
  putLe(out, std::uint32_t(sampleRate), 4);    // samples a second
  putLe(out, std::uint32_t(sampleRate) * 2, 4);  // bytes a second
  putLe(out, 2, 2);                            // bytes a sample frame
  putLe(out, 16, 2);                           // bits a sample
  out += "data";
  putLe(out, dataBytes, 4);
  for (std::int16_t s : samples) putLe(out, std::uint16_t(s), 2);
  return out;
}

std::string dropWav() { return waveFile(clickSamples(), kClickSampleRate); }

}  // namespace lumen::databuilder
