#pragma once
// A record of what happened: every ezan played, reminder shown, download and settings change
// writes one line here. Off unless QT_LOGGING_RULES="minaresaat.olay.info=true" (or
// "minaresaat.*=true") turns it on.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOlay)
