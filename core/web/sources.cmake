target_sources(minaresaat_core PRIVATE
    web/AylikIndirme.cpp
    web/frmUlkeSehir.cpp
    web/modHTML2Text.cpp
    web/SayfaAyiklama.cpp
)
