#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace kavrin::app {

// Why a request to the backend brought no usable answer.
struct BackendFailure
{
    enum class Kind
    {
        // The host name does not resolve, or the probe found no connection at all.
        Unreachable,
        // The connection failed or broke off.
        Network,
        TimedOut,
        // The backend answered with a status the request does not take.
        Status,
        // The backend sent the request to another server; it was not followed.
        RedirectRefused,
        // The answer came but cannot be read.
        BadBody,
        // The request would carry the access code or the token over plain HTTP to another
        // machine; it was not sent.
        Insecure,
    };

    // What the desk is told of it. The client names it; the words are the desk's, written in
    // one place (`FailureNotice`).
    enum class Notice
    {
        // Only logged.
        None,
        // "Cannot reach server: <host>".
        CannotReach,
        // A POST whose probe found no connection.
        NoConnectionForPost,
        TooLarge,
        // A GET the backend refused, told by its status.
        GetRefused,
        // A POST the backend answered with a success that is not 200 or 201.
        PostUnexpectedStatus,
        // A POST the backend refused, told by its status.
        PostRefused,
        Unexpected,
        TimedOut,
        Cancelled,
        NoInternet,
        Redirected,
        Insecure,
    };

    Kind kind = Kind::Network;
    // The HTTP status when the backend answered, 0 otherwise.
    int status = 0;
    // What the logs say about it, in English; never holds a secret.
    QString message;
    Notice notice = Notice::None;
    // The host a CannotReach names.
    QString host;

    // The backend no longer accepts this desk's credentials.
    bool isRejection() const { return kind == Kind::Status && status == 401; }
};

// The answer of a request: its value, or why there is none.
template<typename T> class BackendResult
{
public:
    BackendResult(T value)
        : m_data(std::in_place_index<0>, std::move(value))
    { }
    BackendResult(BackendFailure failure)
        : m_data(std::in_place_index<1>, std::move(failure))
    { }

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    T &value() { return std::get<0>(m_data); }
    const T &value() const { return std::get<0>(m_data); }
    T &operator*() { return value(); }
    const T &operator*() const { return value(); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }

    // Only when !ok().
    const BackendFailure &failure() const { return std::get<1>(m_data); }

private:
    std::variant<T, BackendFailure> m_data;
};

} // namespace kavrin::app
