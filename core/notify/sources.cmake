target_sources(minaresaat_core PRIVATE
    notify/EzanOku.cpp
    notify/HatirlatmaPenceresi.cpp
    notify/clsWindow.cpp
    notify/clsTimer.cpp
    notify/MaskScan.cpp
    notify/SlideMath.cpp
    notify/NotifierError.cpp
    notify/clsTaskbarNotifier.cpp
    notify/clsTaskbarNotifierEvents.cpp
    notify/PopUpKontrolu.cpp
    notify/clsTranslucentForm.cpp
    notify/frmSeffafMantigi.cpp
    notify/frmSeffafAyarMantigi.cpp
)
