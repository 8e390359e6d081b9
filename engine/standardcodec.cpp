/*
 * Writes values as a tag byte followed by their content, and reads them back with every length
 * checked against the bytes left. Lists and maps recurse through the same pair of functions,
 * writeValue() and readValue(). A call is a bare method name followed by one value; a reply puts
 * an envelope tag in front of its fields. Decoders accept a message only if it is used up to its
 * last byte.
 */
#include "engine/standardcodec.h"

#include <QDataStream>
#include <QIODevice>

namespace kavrin::engine {
namespace {

// These numbers are the wire format, shared by writeValue() and readValue(); changing one breaks
// messages between differently built sides.
enum Tag : quint8
{
    Null = 0,
    True = 1,
    False = 2,
    Int64 = 3,
    Double = 4,
    Text = 5,
    List = 6,
    Map = 7,
};

// Stands only at the start of a reply, so its overlap with the value tags is harmless.
enum EnvelopeTag : quint8
{
    SuccessTag = 0,
    ErrorTag = 1
};

// Deeper nesting than this is not something a caller builds on purpose; refusing it keeps a
// hostile message from exhausting the stack.
constexpr int MaxDepth = 64;

// The length counts UTF-8 bytes, not characters: "Zoë" is written as length 4 and four bytes.
void writeText(QDataStream &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out << quint32(utf8.size());
    out.writeRawData(utf8.constData(), int(utf8.size()));
}

bool readText(QDataStream &in, QString &text)
{
    quint32 size = 0;
    in >> size;
    // Checked before the buffer is allocated, so a short message that claims a huge text costs no
    // memory.
    if (in.status() != QDataStream::Ok || size > quint32(in.device()->bytesAvailable()))
        return false;
    QByteArray utf8(qsizetype(size), Qt::Uninitialized);
    if (in.readRawData(utf8.data(), int(size)) != int(size))
        return false;
    text = QString::fromUtf8(utf8);
    return true;
}

void writeValue(QDataStream &out, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out << quint8(Null);
        return;
    case QMetaType::Bool:
        out << quint8(value.toBool() ? True : False);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Each of these types fits in a signed 64-bit number; the reader gives back a qlonglong
        // whichever it was. An unsigned 64-bit value has no case here.
        out << quint8(Int64) << qint64(value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        out << quint8(Double) << value.toDouble();
        return;
    case QMetaType::QString:
        out << quint8(Text);
        writeText(out, value.toString());
        return;
    // A string list uses the general list form and comes back as a QVariantList.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        out << quint8(List) << quint32(list.size());
        for (const QVariant &item : list)
            writeValue(out, item);
        return;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        // A hash goes through a sorted map, so its entries are written in key order.
        const QVariantMap map = value.toMap();
        out << quint8(Map) << quint32(map.size());
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            writeText(out, it.key());
            writeValue(out, it.value());
        }
        return;
    }
    default:
        Q_ASSERT_X(false, "StandardCodec::encode", "value of a kind the codec does not carry");
        // A null keeps the item count of a surrounding list or map true where assertions are
        // compiled out.
        out << quint8(Null);
        return;
    }
}

bool readValue(QDataStream &in, QVariant &value, int depth)
{
    // The outermost value has depth 0, so a number inside 64 nested lists is still read and one
    // inside 65 is refused.
    if (depth > MaxDepth)
        return false;
    quint8 tag = 0;
    in >> tag;
    if (in.status() != QDataStream::Ok)
        return false;
    switch (tag) {
    case Null:
        value = QVariant();
        return true;
    case True:
    case False:
        value = QVariant(tag == True);
        return true;
    case Int64: {
        qint64 number = 0;
        in >> number;
        value = QVariant(qlonglong(number));
        return in.status() == QDataStream::Ok;
    }
    case Double: {
        double number = 0;
        in >> number;
        value = QVariant(number);
        return in.status() == QDataStream::Ok;
    }
    case Text: {
        QString text;
        if (!readText(in, text))
            return false;
        value = QVariant(text);
        return true;
    }
    case List: {
        quint32 count = 0;
        in >> count;
        // Every item takes at least its tag byte, so a count of 1000 with 12 bytes left must be
        // false. The test comes before reserve(), which would otherwise allocate for the claimed
        // count.
        if (in.status() != QDataStream::Ok || count > quint32(in.device()->bytesAvailable()))
            return false;
        QVariantList list;
        list.reserve(qsizetype(count));
        for (quint32 i = 0; i < count; ++i) {
            QVariant item;
            if (!readValue(in, item, depth + 1))
                return false;
            list.append(item);
        }
        value = list;
        return true;
    }
    case Map: {
        quint32 count = 0;
        in >> count;
        // An entry needs at least five bytes, a four-byte key length and a tag, so this is only a
        // first bound; a count that is still too high fails in the loop.
        if (in.status() != QDataStream::Ok || count > quint32(in.device()->bytesAvailable()))
            return false;
        QVariantMap map;
        for (quint32 i = 0; i < count; ++i) {
            QString key;
            QVariant item;
            if (!readText(in, key) || !readValue(in, item, depth + 1))
                return false;
            // If a key occurs twice, the later entry wins.
            map.insert(key, item);
        }
        value = map;
        return true;
    }
    default:
        return false;
    }
}

// Every stream must pass through here before its first number, since QDataStream is big-endian by
// default and both sides have to agree.
QDataStream &prepared(QDataStream &stream)
{
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return stream;
}

} // namespace

QByteArray StandardCodec::encode(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The integer 5 becomes nine bytes: tag 3, then 5 and seven zeros.
    writeValue(prepared(out), value);
    return bytes;
}

std::optional<QVariant> StandardCodec::decode(const QByteArray &bytes)
{
    QDataStream in(bytes);
    QVariant value;
    // Leftover bytes make the whole message invalid, even after a readable value.
    if (!readValue(prepared(in), value, 0) || !in.atEnd())
        return std::nullopt;
    return value;
}

QByteArray StandardCodec::encodeMethodCall(const MethodCall &call)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepared(out);
    // The name carries no tag: "get" without arguments is 3 0 0 0, the three letters and a null
    // tag, eight bytes.
    writeText(out, call.method);
    writeValue(out, call.arguments);
    return bytes;
}

std::optional<MethodCall> StandardCodec::decodeMethodCall(const QByteArray &bytes)
{
    QDataStream in(bytes);
    prepared(in);
    MethodCall call;
    if (!readText(in, call.method) || !readValue(in, call.arguments, 0) || !in.atEnd())
        return std::nullopt;
    return call;
}

QByteArray StandardCodec::encodeSuccess(const QVariant &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepared(out) << quint8(SuccessTag);
    writeValue(out, value);
    return bytes;
}

QByteArray StandardCodec::encodeError(
    const QString &code, const QString &message, const QVariant &details)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepared(out) << quint8(ErrorTag);
    // decodeEnvelope() reads code, message and details in this same order.
    writeText(out, code);
    writeText(out, message);
    writeValue(out, details);
    return bytes;
}

std::optional<MethodEnvelope> StandardCodec::decodeEnvelope(const QByteArray &bytes)
{
    MethodEnvelope envelope;
    // The envelope's default kind is NotImplemented, so it is returned untouched.
    if (bytes.isEmpty())
        return envelope;
    QDataStream in(bytes);
    prepared(in);
    // With the empty case gone this read has a byte to take, so a 0 here is a real success tag and
    // not the initial value.
    quint8 tag = 0;
    in >> tag;
    if (tag == SuccessTag) {
        envelope.kind = MethodEnvelope::Kind::Success;
        if (!readValue(in, envelope.value, 0))
            return std::nullopt;
    } else if (tag == ErrorTag) {
        envelope.kind = MethodEnvelope::Kind::Error;
        if (!readText(in, envelope.code) || !readText(in, envelope.message)
            || !readValue(in, envelope.details, 0))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return envelope;
}

// The accepted types must match the cases of writeValue(); one listed only here would pass the
// check and then be written as null. Containers are checked down to their innermost items, and an
// empty one passes.
bool StandardCodec::isEncodable(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QStringList:
        return true;
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        return std::all_of(list.cbegin(), list.cend(), isEncodable);
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        const QVariantMap map = value.toMap();
        // Iterating a QMap yields its values; the keys are text by type and need no check.
        return std::all_of(map.cbegin(), map.cend(), isEncodable);
    }
    default:
        return false;
    }
}

} // namespace kavrin::engine
