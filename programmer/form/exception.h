#pragma once

#include <stdexcept>
#include <string>

namespace form {

// Errors that the window's controls and conversions raise; shown in the application's
// exception box when they reach an event boundary.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field's text could not be turned into a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An operation that the control cannot take in its state, such as focusing a greyed field.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

} // namespace form
