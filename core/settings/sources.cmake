# settings sources
target_sources(minaresaat_core PRIVATE
    settings/IniDocument.cpp
    settings/clsAppINI.cpp
    settings/clsINIFile.cpp
)
