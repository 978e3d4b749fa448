// Makes the Web Folder window known by name.
#pragma once

#include <filesystem>

namespace lumen::webfolder {

// `programFolder` is where the window finds its link files and settings;
// empty means the running program's own folder.
void registerWebFolderWindows(std::filesystem::path programFolder = {});

}  // namespace lumen::webfolder
