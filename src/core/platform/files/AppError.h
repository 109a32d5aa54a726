#pragma once
// The error numbers the program shows after its messages ("Error loading program:  3044").
// Each number keeps one meaning for good, so that a user who reports a message names its cause
// (3044: the data folder cannot be reached), whatever the version or the machine.

#include <QString>
#include <stdexcept>

namespace hk {

namespace err {
inline constexpr int Overflow = 6;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int FileNotFoundOnDisk = 53; // a picture or other plain file is missing
inline constexpr int PathFileAccess = 75;      // a file cannot be written where it was asked for
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94;
inline constexpr int InvalidPicture = 481;
inline constexpr int PrinterError = 482;
inline constexpr int NoCurrentRecord = 3021;
inline constexpr int DuplicateKey = 3022;
inline constexpr int FileNotFound = 3024;
inline constexpr int TableNotFound = 3011;
inline constexpr int ObjectNotFound = 3078;
inline constexpr int PathNotFound = 3044;
inline constexpr int FileInUse = 3045;
inline constexpr int CannotOpen = 3051;
inline constexpr int FieldNotFound = 3265;
inline constexpr int ValueTooLong = 3163;
inline constexpr int DatabaseFailure = 3049;
inline constexpr int TableExists = 3010;
inline constexpr int UpdateWithoutEdit = 3020;
inline constexpr int ReadOnly = 3027;
inline constexpr int InvalidName = 3125;
inline constexpr int RecordDeleted = 3167;
inline constexpr int DatabaseExists = 3204;
inline constexpr int NotADatabase = 3343;   // damaged: the file fails its check, or is no database at all
inline constexpr int OtherVersion = 3041;   // written by a later version of the program, in a layout this one does not know
} // namespace err

// A failure with the number the user is shown, and, where the number alone would leave the user
// guessing (a file that cannot be used), the lines the user reads after it: the file named and
// what to do.
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString &what)
        : std::runtime_error(what.toStdString()), m_number(number) {}
    AppError(int number, const QString &what, QString explanation)
        : std::runtime_error(what.toStdString()), m_number(number), m_explanation(std::move(explanation)) {}
    int number() const { return m_number; }
    // Empty unless the failure was explained for the user.
    const QString &explanation() const { return m_explanation; }

private:
    int m_number;
    QString m_explanation;
};

} // namespace hk
