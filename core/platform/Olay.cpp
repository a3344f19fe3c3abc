#include "platform/Olay.h"

Q_LOGGING_CATEGORY(lcOlay, "minaresaat.olay", QtWarningMsg)
