/*
 * Ties the scanner's static Get and Install to an Installed slot whose null scanner is
 * NullMediaScanner.
 */
#include "engine/service/media_scanner.hpp"

#include "engine/core/installed.hpp"

namespace qv {

using InstalledScanner = Installed<MediaScanner, NullMediaScanner>;

MediaScanner& MediaScanner::Get() { return InstalledScanner::Get(); }
void MediaScanner::Install(MediaScanner* scanner) { InstalledScanner::Install(scanner); }

}  // namespace qv
