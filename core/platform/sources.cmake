target_sources(minaresaat_core PRIVATE
    platform/LocaleValues.cpp
    platform/Olay.cpp
    platform/ProgramFolder.cpp
    platform/SaatDilimi.cpp
    platform/SystemClock.cpp
)
