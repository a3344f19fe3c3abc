target_sources(minaresaat_desktop PRIVATE
    settings/frmEzan.cpp
    settings/frmEzan.ui
    settings/frmHatirAyar.cpp
    settings/frmHatirAyar.ui
    settings/frmSeffafAyar.cpp
    settings/frmSeffafAyar.ui
    settings/modCommonDialog.cpp
)
