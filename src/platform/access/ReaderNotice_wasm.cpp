#include "platform/access/ReaderNotice.h"

// Qt's WebAssembly platform hands the browser no accessibility of a page's
// widgets (its canvas is one unnamed element), so no reader can be told.
namespace {

class TPageNotices : public TSystemReaderNotices {
public:
    void Tell(const QString&, TReaderNews, const char*) override {}
};

} // namespace

std::unique_ptr<TSystemReaderNotices> MakeSystemReaderNotices(QWidget*) {
    return std::make_unique<TPageNotices>();
}

bool ReadersSayOpeningDescription() {
    return true;
}
