/*
 * Salvages preference rows from the raw bytes of a database and its log, with no help from the
 * schema or the tree. ScanPages settles the page size and cuts both files into pages; PageReader
 * walks the cells of each table leaf and joins a payload with its overflow pages; Take keeps a
 * record only if Fields can split it into the shape of a preference. Input may be garbage at every
 * level, so a part that does not fit is skipped. Later rows replace earlier ones, which is why the
 * database is read before the log.
 */
#include "platform/storage/SqlitePages.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/SqliteHelpers.h"

namespace dl::storage {
namespace {

using Bytes = std::string;

// Big-endian number of n bytes, at most 4: the bytes 10 00 (hex) give 4096. It checks no bounds,
// so the caller must know that at + n lies inside b.
uint32_t Be(std::string_view b, std::size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// SQLite's variable-length integer; nullopt when it runs past the end.
std::optional<uint64_t> Varint(std::string_view b, std::size_t& at) {
    uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= b.size()) return std::nullopt;
        const auto c = static_cast<unsigned char>(b[at++]);
        // The ninth byte gives all eight of its bits, which makes 8 * 7 + 8 = 64. Shorter numbers
        // end at the first byte without the high bit: 81 00 (hex) gives 1, then 1 << 7 = 128.
        if (i == 8) return (v << 8) | c;
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return v;
    }
    return v;
}

// `s` points into the record it was cut from, so a Field must not outlive those bytes. Other
// stands for floats and blobs, which no preference has.
struct Field {
    enum Kind { Null, Int, Text, Other } kind = Other;
    int64_t i = 0;
    std::string_view s;
};

// The fields of one record, or none when it is not well formed.
std::vector<Field> Fields(std::string_view rec) {
    std::size_t at = 0;
    auto headerSize = Varint(rec, at);
    // The header's size counts its own varint too, so a size below `at` is as impossible as one
    // past the record.
    if (!headerSize || *headerSize > rec.size() || *headerSize < at) return {};
    std::vector<uint64_t> types;
    while (at < *headerSize) {
        auto t = Varint(rec, at);
        // The cap ends a garbage header early instead of collecting a long list of columns.
        if (!t || types.size() > 8) return {};
        types.push_back(*t);
    }
    std::vector<Field> out;
    std::size_t body = static_cast<std::size_t>(*headerSize);
    // Indexed by the record's type code: code 5 is an integer of 6 bytes, code 6 one of 8.
    static constexpr int kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
    for (uint64_t t : types) {
        Field f;
        std::size_t len = 0;
        if (t == 0) {
            f.kind = Field::Null;
        } else if (t <= 6) {
            len = static_cast<std::size_t>(kIntBytes[t]);
            if (body + len > rec.size()) return {};
            uint64_t v = 0;
            for (std::size_t k = 0; k < len; ++k) v = (v << 8) | static_cast<unsigned char>(rec[body + k]);
            // Sign-extend from the stored width.
            const unsigned shift = static_cast<unsigned>(64 - 8 * len);
            f.kind = Field::Int;
            // A single stored byte FF has a shift of 56: it moves to the top and comes back as -1.
            // Code 0 was handled above, so the shift stays below 64.
            f.i = static_cast<int64_t>(v << shift) >> shift;
        } else if (t == 8 || t == 9) {
            // The values 0 and 1 live in the type code alone and take no bytes in the body.
            f.kind = Field::Int;
            f.i = t == 9;
        } else if (t >= 12) {
            // Odd codes are text and even ones blobs: 23 is a text of (23 - 12) / 2 = 5 bytes. A
            // blob stays Other, but its length must still be stepped over.
            len = static_cast<std::size_t>((t - 12) / 2);
            if (body + len > rec.size()) return {};
            if (t % 2) {
                f.kind = Field::Text;
                f.s = rec.substr(body, len);
            }
        } else {
            len = t == 7 ? 8 : 0;
        }
        body += len;
        out.push_back(f);
    }
    return out;
}

// A row of the prefs table: key text, kind 0 or 1, then the integer or the text.
void Take(std::string_view rec, std::map<std::string, IPreferences::Entry>& to) {
    const auto f = Fields(rec);
    if (f.size() != 4 || f[0].kind != Field::Text || f[1].kind != Field::Int || f[0].s.empty()) return;
    IPreferences::Entry e;
    // The column that the kind does not use must be NULL, as a further test that these bytes
    // really are a preference.
    if (f[1].i == kKindText && f[3].kind == Field::Text && f[2].kind == Field::Null) {
        e.isInt = false;
        e.s = std::string(f[3].s);
    } else if (f[1].i == kKindInt && f[2].kind == Field::Int && f[3].kind == Field::Null) {
        e.i = static_cast<int>(std::clamp<int64_t>(f[2].i, INT_MIN, INT_MAX));
    } else {
        return;
    }
    to.insert_or_assign(std::string(f[0].s), std::move(e));
}

// Holds only a view of the database's bytes, which must outlive the reader.
class PageReader {
public:
    PageReader(std::size_t pageSize, std::size_t usable, std::string_view file)
        : size_(pageSize), usable_(usable), file_(file) {}

    // Every row on one table leaf page; `page` holds its bytes, `number` says whether it is the first.
    void Leaf(std::string_view page, bool first, std::map<std::string, IPreferences::Entry>& to) const {
        // The first page starts with the 100-byte file header, and its page header comes after
        // that.
        const std::size_t head = first ? 100 : 0;
        if (page.size() < head + 8 || static_cast<unsigned char>(page[head]) != 0x0D) return;
        const uint32_t cells = Be(page, head + 3, 2);
        for (uint32_t c = 0; c < cells; ++c) {
            const std::size_t ptrAt = head + 8 + 2 * c;
            // A cell pointer outside the usable part ends the page, as later ones lie further on
            // still; a bad cell below costs only itself.
            if (ptrAt + 2 > usable_) return;
            std::size_t at = Be(page, ptrAt, 2);
            auto payload = Varint(page, at);
            auto rowid = Varint(page, at);
            if (!payload || !rowid || at > usable_) continue;
            std::string rec;
            if (Payload(page, at, *payload, rec)) Take(rec, to);
        }
    }

private:
    // The cell's payload, its overflow pages followed through the file.
    bool Payload(std::string_view page, std::size_t at, uint64_t total, std::string& out) const {
        const std::size_t u = usable_;
        // SQLite's rule for how much of a payload stays on the leaf. With 4096 usable bytes the
        // limits are 4061 and 489; a total of 5000 gives 489 + 4511 % 4092 = 908, and the other
        // 4092 bytes fill exactly one overflow page.
        const std::size_t maxLocal = u - 35, minLocal = (u - 12) * 32 / 255 - 23;
        std::size_t local = total;
        if (total > maxLocal) {
            const std::size_t k = minLocal + (total - minLocal) % (u - 4);
            local = k <= maxLocal ? k : minLocal;
        }
        // Totals above 16 MiB are refused before anything is copied, so a garbage length cannot
        // ask for huge memory.
        if (at + local > u || total > (1u << 24)) return false;
        out.assign(page.substr(at, local));
        if (local == total) return true;
        if (at + local + 4 > u) return false;
        uint32_t next = Be(page, at + local, 4);
        for (int hops = 0; out.size() < total && next != 0 && hops < 1 << 16; ++hops) {
            // Pages count from 1, and 0 ends the chain, which the loop has tested by now.
            const std::size_t off = static_cast<std::size_t>(next - 1) * size_;
            if (off + u > file_.size()) return false;
            const std::string_view over = file_.substr(off, u);
            next = Be(over, 0, 4);
            // The first four bytes name the next page; the rest is payload, cut on the last page
            // to what is still owed.
            out.append(over.substr(4, std::min(u - 4, static_cast<std::size_t>(total) - out.size())));
        }
        return out.size() == total;
    }

    std::size_t size_, usable_;
    std::string_view file_;
};

}  // namespace

void ScanPages(const std::string& file, std::map<std::string, IPreferences::Entry>& to) {
    const Bytes db = ReadFileBytes(file);
    const Bytes wal = ReadFileBytes(file + "-wal");
    // The page size as the header says, if it is one; the log's header says it too.
    std::size_t size = db.size() >= 100 ? Be(db, 16, 2) : 0;
    // 65536 does not fit the header's two bytes and is stored as 1.
    if (size == 1) size = 65536;
    if (wal.size() >= 32 && (size < 512 || (size & (size - 1)))) size = Be(wal, 8, 4);
    if (size < 512 || size > 65536 || (size & (size - 1))) size = 4096;
    const std::size_t reserved = db.size() >= 100 ? static_cast<unsigned char>(db[20]) : 0;
    // A reserved size that would leave 480 bytes or fewer is ignored, which also keeps the
    // subtractions in Payload from going below zero.
    const std::size_t usable = reserved < size - 480 ? size - reserved : size;
    const PageReader reader(size, usable, db);
    for (std::size_t off = 0; off + size <= db.size(); off += size)
        reader.Leaf(std::string_view(db).substr(off, size), off == 0, to);

    // The log's frames since its last reset, up to its last commit, in order: later copies win.
    if (wal.size() < 32 || Be(wal, 8, 4) != size) return;
    const uint32_t salt1 = Be(wal, 16, 4), salt2 = Be(wal, 20, 4);
    std::map<std::string, IPreferences::Entry> pending, committed;
    for (std::size_t off = 32; off + 24 + size <= wal.size(); off += 24 + size) {
        // Frames left over from before a reset carry other salts, so the first mismatch ends the
        // current log.
        if (Be(wal, off + 8, 4) != salt1 || Be(wal, off + 12, 4) != salt2) break;
        reader.Leaf(std::string_view(wal).substr(off + 24, size), Be(wal, off, 4) == 1, pending);
        // Only a commit frame has a nonzero database size here. Rows wait in `pending` until one
        // comes, and those after the last commit are dropped with it.
        if (Be(wal, off + 4, 4) != 0) {
            for (auto& [key, value] : pending) committed.insert_or_assign(key, std::move(value));
            pending.clear();
        }
    }
    for (auto& [key, value] : committed) to.insert_or_assign(key, std::move(value));
}

}  // namespace dl::storage
