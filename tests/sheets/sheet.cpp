#include "sheets/sheet.h"

namespace kiramo {

namespace {
std::vector<SheetPage>& Pages() {
    static std::vector<SheetPage> pages;  // Filled before main, read only after.
    return pages;
}
}  // namespace

bool AddSheetPage(SheetPage page) {
    Pages().push_back(std::move(page));
    return true;
}

const std::vector<SheetPage>& SheetPages() {
    return Pages();
}

}  // namespace kiramo
