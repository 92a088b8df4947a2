#pragma once

#include <memory>
#include <string>

#include "core/print_surface.h"

namespace vantrel::cli {

// Opens a print surface whose document goes to the print queue `queue` (empty:
// the default printer) as one PDF job titled `title`. The sheets are drawn
// exactly as for a PDF file; the file is kept in a private temporary folder
// until the document ends and is then handed to the print scheduler, which
// must take the whole job, or the surface's failure() holds the scheduler's
// words. Null, with `error` set (UTF-8, the scheduler's words), when there is
// no such queue or no default printer.
std::unique_ptr<PrintSurface> openQueueSurface(const std::string& queue, const std::string& title, std::string& error);

}  // namespace vantrel::cli
