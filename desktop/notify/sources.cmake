target_sources(minaresaat_desktop PRIVATE
    notify/frmSysTray.cpp
    notify/modMp3Play.cpp
    notify/QtPencereSistemi.cpp
    notify/QtNotifierPlatform.cpp
    notify/QtResim.cpp
    notify/QtKatmanliPencereler.cpp
    notify/MasaustuBildirimi.cpp
    notify/BildirimYuzeyleri.cpp
    notify/frmSeffaf.cpp
    notify/frmSeffaf.ui
    notify/frmHatirlatma.cpp
    notify/frmHatirlatma.ui
)
