#include "app/core/utils/ticketsearchindex.h"
#include "app/model/registrationlist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <thread>

namespace kavrin::app {
namespace {

// The old index joined the fields with it; a query that holds it still finds nothing.
constexpr QChar Separator(0x1F);
constexpr qsizetype Longest = 3;

// A run of one to three code units and its length, in one number that is never 0.
std::uint64_t keyOf(const QChar *units, qsizetype length)
{
    std::uint64_t key = std::uint64_t(length) << 48;
    for (qsizetype i = 0; i < length; ++i)
        key |= std::uint64_t(units[i].unicode()) << (16 * i);
    return key;
}

std::size_t slotOf(std::uint64_t key, int bits)
{
    // Fibonacci hashing: the key's high bits after one multiplication.
    return std::size_t((key * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
}

void put(std::vector<std::uint8_t> &bytes, std::uint32_t value)
{
    while (value >= 0x80) {
        bytes.push_back(std::uint8_t(value | 0x80));
        value >>= 7;
    }
    bytes.push_back(std::uint8_t(value));
}

// Reads a gram's positions back, one after the other.
class Reader
{
public:
    Reader(const std::uint8_t *bytes, std::uint32_t count)
        : m_at(bytes)
        , m_left(count)
    { }

    bool next(std::uint32_t &position)
    {
        if (m_left == 0)
            return false;
        --m_left;
        std::uint32_t gap = 0;
        int shift = 0;
        std::uint8_t byte = 0;
        do {
            byte = *m_at++;
            gap |= std::uint32_t(byte & 0x7F) << shift;
            shift += 7;
        } while (byte & 0x80);
        m_last += gap;
        position = m_last - 1;
        return true;
    }

private:
    const std::uint8_t *m_at;
    std::uint32_t m_left;
    std::uint32_t m_last = 0; // the position before, plus one
};

const std::array<const OptionalText TicketRegistrationList::*, 3> Fields {
    &TicketRegistrationList::fullName,
    &TicketRegistrationList::authenticationId,
    &TicketRegistrationList::formattedTicketNumber,
};

// The lists as they grow, one record after the other.
class Builder
{
public:
    Builder() { m_slots.assign(std::size_t(1) << m_bits, NoList); }

    void add(std::uint64_t key, std::uint32_t record)
    {
        Growing &list = m_lists[listOf(key)];
        // A record adds itself once to each of its grams.
        if (list.last == record + 1)
            return;
        put(list.bytes, record + 1 - list.last);
        list.last = record + 1;
        ++list.count;
    }

    // The grams of the three fields of `list`'s records from `from` to `to`.
    void addRecords(const RegistrationList &list, qsizetype from, qsizetype to)
    {
        for (qsizetype i = from; i < to; ++i) {
            const auto record = std::uint32_t(i);
            for (const auto field : Fields) {
                // A missing field adds nothing, so it never matches.
                const OptionalText &text = list.at(i).*field;
                if (!text)
                    continue;
                const QString lowered = text->toLower();
                const QChar *units = lowered.constData();
                const qsizetype length = lowered.size();
                for (qsizetype at = 0; at < length; ++at) {
                    for (qsizetype n = 1; n <= Longest && at + n <= length; ++n)
                        add(keyOf(units + at, n), record);
                }
            }
        }
    }

    // Appends what `later` built for the records after this one's.
    void join(Builder &later)
    {
        for (std::size_t i = 0; i < later.m_lists.size(); ++i) {
            Growing &theirs = later.m_lists[i];
            Growing &mine = m_lists[listOf(later.m_keys[i])];
            // Their first gap counts from the start of the list, here from this one's last.
            std::uint32_t first = 0;
            Reader(theirs.bytes.data(), 1).next(first);
            std::size_t firstBytes = 0;
            while (theirs.bytes[firstBytes] & 0x80)
                ++firstBytes;
            put(mine.bytes, first + 1 - mine.last);
            mine.bytes.insert(mine.bytes.end(), theirs.bytes.begin() + qsizetype(firstBytes) + 1,
                theirs.bytes.end());
            mine.last = theirs.last;
            mine.count += theirs.count;
            theirs.bytes = {};
        }
    }

    template<class Gram> void finish(std::vector<Gram> &grams, std::vector<std::uint8_t> &postings)
    {
        std::size_t total = 0;
        for (const Growing &list : m_lists)
            total += list.bytes.size();
        postings.reserve(total);
        const int bits = std::max(4, int(std::bit_width(m_lists.size() * 2)));
        grams.assign(std::size_t(1) << bits, Gram {});
        const std::size_t mask = grams.size() - 1;
        for (std::size_t i = 0; i < m_lists.size(); ++i) {
            Growing &list = m_lists[i];
            std::size_t slot = slotOf(m_keys[i], bits);
            while (grams[slot].key != 0)
                slot = (slot + 1) & mask;
            grams[slot] = Gram { m_keys[i], std::uint32_t(postings.size()), list.count };
            postings.insert(postings.end(), list.bytes.begin(), list.bytes.end());
            list.bytes = {};
        }
    }

private:
    static constexpr std::uint32_t NoList = ~std::uint32_t(0);

    struct Growing
    {
        std::vector<std::uint8_t> bytes;
        std::uint32_t last = 0;
        std::uint32_t count = 0;
    };

    std::uint32_t listOf(std::uint64_t key)
    {
        std::size_t mask = m_slots.size() - 1;
        std::size_t slot = slotOf(key, m_bits);
        while (m_slots[slot] != NoList) {
            if (m_keys[m_slots[slot]] == key)
                return m_slots[slot];
            slot = (slot + 1) & mask;
        }
        const auto list = std::uint32_t(m_lists.size());
        m_slots[slot] = list;
        m_keys.push_back(key);
        m_lists.emplace_back();
        if (m_lists.size() * 2 > m_slots.size()) {
            ++m_bits;
            m_slots.assign(std::size_t(1) << m_bits, NoList);
            mask = m_slots.size() - 1;
            for (std::uint32_t i = 0; i < m_keys.size(); ++i) {
                std::size_t at = slotOf(m_keys[i], m_bits);
                while (m_slots[at] != NoList)
                    at = (at + 1) & mask;
                m_slots[at] = i;
            }
        }
        return list;
    }

    int m_bits = 12;
    std::vector<std::uint32_t> m_slots; // into m_keys and m_lists
    std::vector<std::uint64_t> m_keys;
    std::vector<Growing> m_lists;
};

// `text`, lower-cased as QString::toLower does, contains `lowered`. Lowering unit by unit into a
// buffer on the stack is the same as toLower for all but surrogates and the one character whose
// lower case is two (U+0130); those, and long texts, take toLower itself.
bool lowerContains(const OptionalText &text, const QString &lowered)
{
    constexpr qsizetype Room = 128;
    if (text.size() > Room)
        return text->toLower().contains(lowered);
    std::array<QChar, Room> buffer;
    const bool whole = text.visit([&](auto units) {
        for (qsizetype i = 0; i < units.size(); ++i) {
            const QChar unit = QChar(units.at(i));
            if (unit.isSurrogate() || unit.unicode() == 0x0130)
                return false;
            buffer[std::size_t(i)] = unit.toLower();
        }
        return true;
    });
    if (!whole)
        return text->toLower().contains(lowered);
    return QStringView(buffer.data(), text.size()).contains(lowered);
}

bool matches(const TicketRegistrationList &record, const QString &lowered)
{
    return std::ranges::any_of(Fields, [&](auto field) {
        const OptionalText &text = record.*field;
        return text && lowerContains(text, lowered);
    });
}

std::uint64_t fingerprintOf(const TicketRegistrationList &record)
{
    std::uint64_t hash = 0x6b617672696eULL;
    for (const auto field : Fields)
        hash = (record.*field).hash(hash);
    return hash;
}

} // namespace

TicketSearchIndex::TicketSearchIndex(const RegistrationList &registrations)
    : m_list(registrations)
{
    build();
}

std::shared_ptr<const TicketSearchIndex> TicketSearchIndex::following(
    std::shared_ptr<const TicketSearchIndex> earlier, const RegistrationList &registrations)
{
    if (earlier)
        return std::make_shared<const TicketSearchIndex>(*earlier, registrations);
    return std::make_shared<const TicketSearchIndex>(registrations);
}

TicketSearchIndex::TicketSearchIndex(
    const TicketSearchIndex &earlier, const RegistrationList &registrations)
    : m_list(registrations)
{
    // Beyond this many, a query's checks one by one would cost more than the build.
    const qsizetype mostLoose = std::max<qsizetype>(2000, m_list.size() / 100);
    const std::shared_ptr<const Core> core = earlier.m_core;
    const qsizetype kept = core ? qsizetype(core->fingerprints.size()) : 0;
    if (!core || m_list.size() < kept || m_list.size() - kept > mostLoose) {
        build();
        return;
    }
    for (qsizetype i = 0; i < kept; ++i) {
        if (fingerprintOf(m_list.at(i)) != core->fingerprints[std::size_t(i)]) {
            m_loose.push_back(i);
            if (qsizetype(m_loose.size()) > mostLoose) {
                m_loose = {};
                build();
                return;
            }
        }
    }
    for (qsizetype i = kept; i < m_list.size(); ++i)
        m_loose.push_back(i);
    m_core = core;
}

void TicketSearchIndex::build()
{
    auto core = std::make_shared<Core>();
    // A big list is read in two halves side by side; the second's lists follow the first's.
    constexpr qsizetype HalvedFrom = 50'000;
    const qsizetype size = m_list.size();
    Builder builder;
    if (size < HalvedFrom) {
        builder.addRecords(m_list, 0, size);
    } else {
        Builder later;
        std::thread second([&] { later.addRecords(m_list, size / 2, size); });
        builder.addRecords(m_list, 0, size / 2);
        second.join();
        builder.join(later);
    }
    builder.finish(core->grams, core->postings);
    core->fingerprints.reserve(std::size_t(size));
    for (const TicketRegistrationList &record : std::as_const(m_list))
        core->fingerprints.push_back(fingerprintOf(record));
    m_core = std::move(core);
}

const TicketSearchIndex::Gram *TicketSearchIndex::gram(std::uint64_t key) const
{
    const std::vector<Gram> &grams = m_core->grams;
    if (grams.empty())
        return nullptr;
    const int bits = std::countr_zero(grams.size());
    const std::size_t mask = grams.size() - 1;
    for (std::size_t slot = slotOf(key, bits);; slot = (slot + 1) & mask) {
        if (grams[slot].key == key)
            return &grams[slot];
        if (grams[slot].key == 0)
            return nullptr;
    }
}

QList<qsizetype> TicketSearchIndex::positions(const Gram &gram) const
{
    QList<qsizetype> found(gram.count);
    Reader reader(m_core->postings.data() + gram.offset, gram.count);
    std::uint32_t position = 0;
    for (qsizetype &at : found) {
        reader.next(position);
        at = position;
    }
    return found;
}

QList<qsizetype> TicketSearchIndex::scan(const RegistrationList &list, const QString &query)
{
    const QString q = query.toLower();
    QList<qsizetype> found;
    if (q.isEmpty() || q.contains(Separator))
        return found;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (matches(list.at(i), q))
            found.append(i);
    }
    return found;
}

QList<qsizetype> TicketSearchIndex::find(const QString &query) const
{
    const QString q = query.toLower();
    if (q.isEmpty() || q.contains(Separator) || !m_core)
        return {};
    QList<qsizetype> found = findInCore(q);
    if (m_loose.empty())
        return found;
    // The runs speak of the texts as they were: a changed record is left out and checked as it
    // is now, with those added since.
    QList<qsizetype> merged;
    merged.reserve(found.size());
    auto loose = m_loose.cbegin();
    const auto takeLoose = [&](qsizetype upTo) {
        for (; loose != m_loose.cend() && *loose < upTo; ++loose) {
            if (matches(m_list.at(*loose), q))
                merged.append(*loose);
        }
    };
    for (const qsizetype position : std::as_const(found)) {
        takeLoose(position);
        if (loose != m_loose.cend() && *loose == position)
            continue; // checked as it is now when the loose ones pass it
        merged.append(position);
    }
    takeLoose(m_list.size());
    return merged;
}

QList<qsizetype> TicketSearchIndex::findInCore(const QString &q) const
{
    if (q.size() <= Longest) {
        // Each record in the gram's list holds it in one of its fields: nothing to check.
        const Gram *exact = gram(keyOf(q.constData(), q.size()));
        return exact ? positions(*exact) : QList<qsizetype>();
    }
    // A record that holds the query holds each of its three-character runs.
    std::vector<const Gram *> runs;
    for (qsizetype at = 0; at + Longest <= q.size(); ++at) {
        const Gram *run = gram(keyOf(q.constData() + at, Longest));
        if (!run)
            return {};
        if (std::ranges::find(runs, run) == runs.end())
            runs.push_back(run);
    }
    std::ranges::sort(runs, {}, &Gram::count);
    QList<qsizetype> candidates = positions(*runs.front());
    // The rarest few narrow the candidates enough; reading a common run's long list would cost
    // more than checking the few records it would rule out.
    constexpr std::size_t Narrowing = 3;
    constexpr qsizetype FewEnough = 32;
    for (std::size_t i = 1; i < std::min(runs.size(), Narrowing); ++i) {
        if (candidates.size() <= FewEnough)
            break;
        Reader reader(m_core->postings.data() + runs[i]->offset, runs[i]->count);
        std::uint32_t position = 0;
        bool more = reader.next(position);
        qsizetype kept = 0;
        for (const qsizetype candidate : std::as_const(candidates)) {
            while (more && position < candidate)
                more = reader.next(position);
            if (!more)
                break;
            if (position == candidate)
                candidates[kept++] = candidate;
        }
        candidates.resize(kept);
    }
    // Checking is bound by fetching each record and its texts from memory: they are asked for
    // a few candidates ahead, where the list keeps the record first, then the record, then its
    // texts once the record is near.
    constexpr qsizetype PlacesAhead = 24;
    constexpr qsizetype RecordsAhead = 16;
    constexpr qsizetype TextsAhead = 8;
    const auto prefetchTexts = [this](qsizetype position) {
        const TicketRegistrationList &record = m_list.at(position);
        for (const auto field : Fields) {
            if (const OptionalText &text = record.*field)
                __builtin_prefetch(text.view().data());
        }
    };
    QList<qsizetype> found;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (i + PlacesAhead < candidates.size())
            m_list.prefetch(candidates[i + PlacesAhead]);
        if (i + RecordsAhead < candidates.size())
            __builtin_prefetch(&m_list.at(candidates[i + RecordsAhead]));
        if (i + TextsAhead < candidates.size())
            prefetchTexts(candidates[i + TextsAhead]);
        if (matches(m_list.at(candidates[i]), q))
            found.append(candidates[i]);
    }
    return found;
}

qsizetype TicketSearchIndex::bytes() const
{
    if (!m_core)
        return 0;
    return qsizetype(m_core->grams.capacity() * sizeof(Gram) + m_core->postings.capacity()
        + m_core->fingerprints.capacity() * sizeof(std::uint64_t)
        + m_loose.capacity() * sizeof(qsizetype));
}

} // namespace kavrin::app
