target_sources(minaresaat_core PRIVATE
    hesap/GunesKonumu.cpp
    hesap/SaatDilimi.cpp
    hesap/VakitHesabi.cpp
)
