#pragma once
// The links handed to the system's default programs: a "mailto:" draft with recipient, subject
// and body, and a "skype:" call to a phone number. Opening them is the default browser's job.

#include <QString>

class TMailToBuilder {
public:
    void SetRecipient(const QString& a_value) { FRecipient = a_value; }
    void SetSubject(const QString& a_value) { FSubject = a_value; }
    void SetBody(const QString& a_value) { FBody = a_value; }
    // "mailto:<recipient>?subject=<subject>&body=<body>", all three encoded: an address holding
    // "?", "&" or "=" must not add recipients, a subject or a body to the draft.
    QString ToString() const;

    // UTF-8, every byte outside the kept set as "%XX" in upper case; "%" itself always encoded.
    static QString EncodeMailtoValue(const QString& a_text);

    QString FRecipient;
    QString FSubject;
    QString FBody;
};

struct TSkypeBuilder {
    // Empty for an empty number, else "skype:<number>?call" with the number unchanged.
    static QString GetLink(const QString& a_phoneNumber);
};
