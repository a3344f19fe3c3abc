target_sources(minaresaat_core PRIVATE
    app/Durum.cpp
    app/OrtakMetinler.cpp
    app/Zamanlayici.cpp
)
