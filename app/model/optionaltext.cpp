/*
 * Stores optional texts as pointers to entries inside counted blocks. allocate() lays out one or
 * more texts in a block and sets its count to their number; copies add a holder, and release()
 * frees the block with the last one. An entry finds its block by the distance kept in its word, so
 * an OptionalText needs a single pointer. Texts are narrowed to Latin-1 whenever possible, and
 * both comparison and hashing build on that. Pack gathers the texts of one record and passes them
 * to allocate() together.
 */
#include "app/model/optionaltext.h"

#include <QStringAlgorithms>

#include <atomic>
#include <cstring>
#include <new>

namespace kavrin::app {

// A block starts with the count of those holding one of its texts; each text follows as an
// Entry, four-byte aligned, with its characters behind it. A record's texts are short: an entry
// takes four bytes, and a text of half a million characters or more has a block of its own,
// its size in the eight bytes before its entry.
struct OptionalText::Entry
{
    // Bit 0: UTF-16; bits 1-19: the characters (all ones for a long text); bits 20-31: how far
    // back the block starts, in steps of four bytes.
    std::uint32_t word;

    // The largest value of the 19 size bits, 524287. It marks a long text, so a size stored in the
    // word must stay below it.
    static constexpr std::uint32_t Long = 0x7FFFF;
    // Twelve bits of four-byte steps reach 4095 * 4 = 16380 bytes back.
    static constexpr qsizetype FarthestBack = 0xFFF * 4;

    qsizetype size() const
    {
        const std::uint32_t size = (word >> 1) & Long;
        if (size != Long)
            return size;
        qint64 longSize = 0;
        std::memcpy(&longSize, reinterpret_cast<const char *>(this) - 8, sizeof longSize);
        return qsizetype(longSize);
    }
    bool wide() const { return word & 1; }
    qsizetype bytes() const { return size() * (wide() ? 2 : 1); }
    const char *characters() const { return reinterpret_cast<const char *>(this + 1); }
    char *characters() { return reinterpret_cast<char *>(this + 1); }
    // The count is the first thing in the block, so its address is also the address of the
    // allocation, which release() relies on.
    std::atomic<std::uint32_t> &holders()
    {
        return *reinterpret_cast<std::atomic<std::uint32_t> *>(
            reinterpret_cast<char *>(this) - (word >> 20) * 4);
    }
};

namespace {

constexpr qsizetype BlockHeader = 4;
constexpr qsizetype LongHeader = 16; // holders, four bytes unused, the size

qsizetype entryBytes(QStringView text, bool wide)
{
    const qsizetype bytes = qsizetype(sizeof(std::uint32_t)) + text.size() * (wide ? 2 : 1);
    // Rounded up to four bytes so that the next entry is aligned: "Ana" takes 4 + 3 = 7, so 8;
    // "Łukasz" is UTF-16 and takes 4 + 12 = 16.
    return (bytes + 3) & ~qsizetype(3);
}

} // namespace

// Takes one to eight texts and fills entries in the same order. Each returned entry already owns
// one hold on its block, so the caller stores the pointer without raising the count.
OptionalText::Entry *OptionalText::allocate(const QStringView *texts, int count, Entry **entries)
{
    bool wide[8];
    qsizetype total = BlockHeader;
    bool fits = true;
    for (int i = 0; i < count; ++i) {
        wide[i] = !QtPrivate::isLatin1(texts[i]);
        // At this point total is the offset where this text's entry will start, which has to fit
        // the twelve bits.
        fits = fits && texts[i].size() < Entry::Long && total <= Entry::FarthestBack;
        total += entryBytes(texts[i], wide[i]);
    }
    // One text that is too long or starts too far back gives every text its own block. A lone text
    // starts at offset 4, so past this step only its length can make fits false.
    if (!fits && count > 1) {
        for (int i = 0; i < count; ++i)
            allocate(&texts[i], 1, &entries[i]);
        return entries[0];
    }
    const qsizetype header = fits ? BlockHeader : LongHeader;
    total += header - BlockHeader;
    char *block = static_cast<char *>(::operator new(std::size_t(total)));
    new (block) std::atomic<std::uint32_t>(std::uint32_t(count));
    if (!fits) {
        const qint64 longSize = texts[0].size();
        std::memcpy(block + 8, &longSize, sizeof longSize);
    }
    qsizetype at = header;
    for (int i = 0; i < count; ++i) {
        auto *entry = reinterpret_cast<Entry *>(block + at);
        const std::uint32_t size = fits ? std::uint32_t(texts[i].size()) : Entry::Long;
        // A lone "Ana" starts at offset 4: one step back, size 3, Latin-1, which gives (1 << 20) |
        // (3 << 1) = 0x100006.
        entry->word = (std::uint32_t(at / 4) << 20) | (size << 1) | (wide[i] ? 1 : 0);
        if (wide[i]) {
            std::memcpy(entry->characters(), texts[i].utf16(), std::size_t(texts[i].size()) * 2);
        } else {
            char *out = entry->characters();
            for (const QChar c : texts[i])
                *out++ = char(c.unicode());
        }
        entries[i] = entry;
        at += entryBytes(texts[i], wide[i]);
    }
    return entries[0];
}

OptionalText::OptionalText(QStringView text)
{
    Entry *entry = nullptr;
    allocate(&text, 1, &entry);
    m_entry = entry;
}

OptionalText::OptionalText(const QString &text)
    : OptionalText(QStringView(text))
{ }

OptionalText::OptionalText(const std::optional<QString> &text)
{
    if (text)
        *this = OptionalText(QStringView(*text));
}

OptionalText::OptionalText(const OptionalText &other) noexcept
    : m_entry(other.m_entry)
{
    if (m_entry)
        m_entry->holders().fetch_add(1, std::memory_order_relaxed);
}

OptionalText &OptionalText::operator=(const OptionalText &other) noexcept
{
    // The new hold comes before the old one is dropped: on self-assignment, or when both texts lie
    // in one block, releasing first could free what is about to be kept.
    if (other.m_entry)
        other.m_entry->holders().fetch_add(1, std::memory_order_relaxed);
    release();
    m_entry = other.m_entry;
    return *this;
}

void OptionalText::release()
{
    Entry *entry = std::exchange(m_entry, nullptr);
    if (!entry)
        return;
    std::atomic<std::uint32_t> &holders = entry->holders();
    // The last holder must see the other threads' use of the block as finished before it frees it.
    // One remaining text keeps the whole block alive, with the other texts packed in it.
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        holders.~atomic();
        ::operator delete(static_cast<void *>(&holders));
    }
}

QAnyStringView OptionalText::view() const
{
    return visit([](auto characters) { return QAnyStringView(characters); });
}

bool OptionalText::isWide() const
{
    return m_entry && m_entry->wide();
}

const char *OptionalText::latin1Characters() const
{
    return m_entry ? m_entry->characters() : nullptr;
}

const char16_t *OptionalText::wideCharacters() const
{
    // Needs a text to be present, unlike latin1Characters(); visit() asks isWide() first, which is
    // false without one.
    return reinterpret_cast<const char16_t *>(m_entry->characters());
}

qsizetype OptionalText::size() const
{
    return m_entry ? m_entry->size() : 0;
}

QString OptionalText::toString() const
{
    if (!m_entry)
        return {};
    if (!m_entry->wide())
        return QString::fromLatin1(m_entry->characters(), m_entry->size());
    QString text(m_entry->size(), Qt::Uninitialized);
    std::memcpy(text.data(), m_entry->characters(), std::size_t(m_entry->bytes()));
    return text;
}

QString OptionalText::value() const
{
    if (!m_entry)
        throw std::bad_optional_access();
    return toString();
}

OptionalText::operator std::optional<QString>() const
{
    if (!m_entry)
        return std::nullopt;
    return toString();
}

bool operator==(const OptionalText &a, const OptionalText &b)
{
    // Also covers two missing texts. A missing text and an empty one are different.
    if (a.m_entry == b.m_entry)
        return true;
    if (!a.m_entry || !b.m_entry || a.m_entry->wide() != b.m_entry->wide()
        || a.m_entry->size() != b.m_entry->size())
        return false;
    // Each text is held one way only: Latin-1 whenever it can be.
    return std::memcmp(
               a.m_entry->characters(), b.m_entry->characters(), std::size_t(a.m_entry->bytes()))
        == 0;
}

namespace {

std::uint64_t mixed(std::uint64_t h)
{
    // PositionTable uses only the upper 32 bits of a hash, so differences in the low bits have to
    // be spread upwards.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

template<class Unit> std::uint64_t hashUnits(const Unit *units, qsizetype size, std::uint64_t seed)
{
    // The size counts characters, not bytes, and each unit is widened to 16 bits, so "Ana" hashes
    // alike from Latin-1 and from UTF-16.
    std::uint64_t h = seed ^ (std::uint64_t(size) * 0x9e3779b97f4a7c15ULL);
    for (qsizetype i = 0; i < size; ++i)
        h = (h ^ std::uint16_t(units[i])) * 0x100000001b3ULL;
    return mixed(h);
}

} // namespace

std::uint64_t OptionalText::hash(std::uint64_t seed) const
{
    // An empty text hashes to this value as well; operator== tells the two apart.
    if (!m_entry)
        return mixed(seed);
    if (m_entry->wide())
        return hashUnits(
            reinterpret_cast<const char16_t *>(m_entry->characters()), m_entry->size(), seed);
    // Read as unsigned: a signed "é" (0xE9) would widen to 0xFFE9 and no longer match hashOf().
    return hashUnits(
        reinterpret_cast<const unsigned char *>(m_entry->characters()), m_entry->size(), seed);
}

std::uint64_t OptionalText::hashOf(QStringView text, std::uint64_t seed)
{
    return hashUnits(text.utf16(), text.size(), seed);
}

void OptionalText::Pack::add(OptionalText &target, QStringView text)
{
    Q_ASSERT(m_count < 8);
    // Only the view and the target's address are kept, so the characters and the target must both
    // stay in place until commit().
    m_items[m_count++] = Item { &target, text };
}

void OptionalText::Pack::commit()
{
    if (m_count == 0)
        return;
    QStringView texts[8];
    Entry *entries[8];
    for (int i = 0; i < m_count; ++i)
        texts[i] = m_items[i].text;
    // The copies are made before any target lets go of its old text, so an added view may point
    // into one of them.
    allocate(texts, m_count, entries);
    for (int i = 0; i < m_count; ++i) {
        m_items[i].target->release();
        m_items[i].target->m_entry = entries[i];
    }
    m_count = 0;
}

} // namespace kavrin::app
