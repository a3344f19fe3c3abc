target_sources(minaresaat_core PRIVATE
    app/Durum.cpp
    app/Hesapla.cpp
    app/HesapliAy.cpp
    app/frmMainMantigi.cpp
    app/Indir.cpp
    app/OrtakMetinler.cpp
    app/Zamanlayici.cpp
)
