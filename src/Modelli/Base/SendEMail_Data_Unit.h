#pragma once
// The parts of an e-mail handed to the system's mail program: recipient, subject, text and one
// attached file, which may be a picture saved here into the program's private temporary folder
// and removed again when asked.

#include <QString>

class QImage;

class TSendEMail_Data {
public:
    // Saves the picture as the attachment under that name (".png" added when the name has no
    // "."), replacing a file of the same name. False, the attachment unchanged, for no picture,
    // no name, a name that is not a plain file name, or a failed save.
    [[nodiscard]] bool AggiungiImmagine(const QImage* a_bitmap, const QString& a_nomeFile);
    // An attachment is named and its file is there.
    bool AttachmentExists() const;
    // Deletes the attachment's file and forgets it.
    void DeleteAttachment();

    QString Recipient;
    QString Subject;
    QString Content;
    QString Attachment;  // full path, empty when none
};
