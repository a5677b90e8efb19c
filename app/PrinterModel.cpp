/*
 * Defines the shared current-printer pointer, which starts out empty.
 */
#include "app/PrinterModel.h"

namespace marlinq {

std::unique_ptr<PrinterModel> currentPrinter;

} // namespace marlinq
