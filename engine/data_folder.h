// Where a program finds its data folder: the one the user names, else the
// working directory. zvuchaika-say and the speech-dispatcher module ask here.
#pragma once

#include <filesystem>
#include <string_view>

namespace zv {

std::filesystem::path DataFolderFor(std::string_view given);

}  // namespace zv
