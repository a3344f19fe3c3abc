# settings sources
target_sources(minaresaat_core PRIVATE
    settings/DosyaYolu.cpp
    settings/IniDocument.cpp
    settings/clsAppINI.cpp
    settings/clsINIFile.cpp
)
