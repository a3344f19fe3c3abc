target_sources(minaresaat_core PRIVATE
    notify/EzanOku.cpp
    notify/HatirlatmaPenceresi.cpp
)
