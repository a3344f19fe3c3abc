target_sources(minaresaat_core PRIVATE
    hesap/AyMetni.cpp
    hesap/GunesKonumu.cpp
    hesap/DilimOfseti.cpp
    hesap/VakitHesabi.cpp
    hesap/YerListesi.cpp
)

# The built-in places, compiled in from the stored table.
set(_yerler_tsv ${PROJECT_SOURCE_DIR}/data/yerler/yerler.tsv)
set(_yerler_cpp ${CMAKE_CURRENT_BINARY_DIR}/yerler_veri.cpp)
add_custom_command(
    OUTPUT ${_yerler_cpp}
    COMMAND ${CMAKE_COMMAND} -DGIRDI=${_yerler_tsv} -DCIKTI=${_yerler_cpp} -DAD=kYerlerVerisi
            -P ${CMAKE_CURRENT_SOURCE_DIR}/hesap/gomulu.cmake
    DEPENDS ${_yerler_tsv} ${CMAKE_CURRENT_SOURCE_DIR}/hesap/gomulu.cmake
    COMMENT "Embedding the built-in places"
    VERBATIM)
target_sources(minaresaat_core PRIVATE ${_yerler_cpp})
