#pragma once
// A diagnostic report of where the program keeps its data on this device: the platform folders,
// the device-authorisation file, the project's files and pictures, and a recursive listing of
// every platform folder. The report stays in the factory's text.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class TLog_FoldersAndFilesStructureFactory {
public:
    struct TItem {
        QString DisplayText;
        QString Path;
    };
    // The platform folders by label ("Home", "Documents", ... "SharedDownloads"); a label the
    // source does not know is reported with an empty path.
    using TPlatformFolders = std::function<QString(const QString& a_label)>;

    TLog_FoldersAndFilesStructureFactory();
    // Tests point the platform folders at a temporary tree.
    explicit TLog_FoldersAndFilesStructureFactory(TPlatformFolders a_platformFolders);

    // Empties the list and the text, then writes the report into the text.
    void CreateDirsAndFilesStructure();

    QString Text() const { return FSB; }
    const QList<TItem>& Items() const { return FItems; }

    // The QStandardPaths locations of this system for the labels; empty for the others.
    static QString StandardPlatformFolder(const QString& a_label);

private:
    void Line(const QString& a_text = QString());
    void Registra(const QString& a_label, const QString& a_path);
    void FileEntry(const QString& a_label, const QString& a_path);
    void ListFolder(const QString& a_folder, bool a_recursive);

    TPlatformFolders FPlatformFolders;
    QList<TItem> FItems;
    QString FSB;
};
