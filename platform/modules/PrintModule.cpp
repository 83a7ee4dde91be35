// The print module: Qt PrintSupport behind the print service, loaded by LoadedPrintService.
#include "platform/modules/QtPrintService.h"

extern "C" Q_DECL_EXPORT tesk::PrintService* teskMakePrintService() {
    return new tesk::QtPrintService;
}
