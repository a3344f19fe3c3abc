#pragma once

#include <filesystem>

namespace ms {

// The folder that holds the program's files: $MINARESAAT_DIR when set; else the folder of the
// executable when it can be written; else $XDG_DATA_HOME/MinareSaat (~/.local/share/MinareSaat),
// created on demand.
std::filesystem::path ProgramFolder();

// The folder of the running executable.
std::filesystem::path ExecutableFolder();

}  // namespace ms
