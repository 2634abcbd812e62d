// Any input: the reader must refuse it with a reason or read a record that
// survives being written and read again unchanged.

#include "codec/NrbfReader.h"
#include "codec/NrbfWriter.h"
#include "fuzz/FuzzCheck.h"

namespace {

void Check(bool ok, const char* what) {
    dl::fuzz::Check(ok, "fuzz_nrbf", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto first = dl::codec::ReadSaveRecord({data, size});
    if (!first) {
        Check(!first.error.empty(), "refused without a reason");
        return 0;
    }
    const auto written = dl::codec::WriteSaveRecord(*first.value);
    auto second = dl::codec::ReadSaveRecord(written);
    Check(second.ok(), second.error.c_str());
    Check(*second.value == *first.value, "record changed when written and read again");
    Check(dl::codec::WriteSaveRecord(*second.value) == written,
          "writing the record twice gave different bytes");
    return 0;
}
