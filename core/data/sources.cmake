target_sources(minaresaat_core PRIVATE
    data/DateTime.cpp
    data/Windows1254.cpp
    data/modDateTime.cpp
    data/modFile.cpp
    data/modParse.cpp
    data/modString.cpp
    data/VakitTablosu.cpp
    data/VakitVerileri.cpp
)
