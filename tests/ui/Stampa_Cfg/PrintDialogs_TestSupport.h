#pragma once
// The system's print dialog and the PDF file's save dialog answered as the operator answers them:
// once the dialog is up (modal, on show), the file's path is typed into its field and its
// confirming button clicked. A print opens them inside its own event loop, so the answer is
// armed before the press that prints and given from the loop the dialog runs.

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPrintDialog>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace print_dialogs_test {

// Calls a_answer with the modal dialog of type T on show, every 50 ms, for as long as one is up
// (an answer that did not close it is given again). What it saw is kept for the test (Seen: the
// dialog came; Shot: its picture before the first answer).
template <class T>
class TRisposta {
public:
    explicit TRisposta(std::function<bool(T*)> a_answer) : FAnswer(std::move(a_answer)) {
        FTimer.setInterval(50);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            T* d = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (!Seen) Shot = d->grab();
            Seen = true;
            FAnswer(d);
        });
        FTimer.start();
    }
    bool Seen = false;
    QPixmap Shot;

private:
    std::function<bool(T*)> FAnswer;
    QTimer FTimer;
};

// The path put into the dialog's field whole, as a paste puts it (typed key by key, the field's
// completer would open its list over the dialog at every folder of the path).
inline void Scrivi(QLineEdit* a_edit, const QString& a_text) {
    a_edit->setFocus();
    a_edit->setText(a_text);
}

inline bool Clicca(QAbstractButton* a_b) {
    if (!a_b || !a_b->isVisible() || !a_b->isEnabled()) return false;
    QTest::mouseClick(a_b, Qt::LeftButton, Qt::NoModifier, a_b->rect().center());
    return true;
}

// The PDF file's save dialog: the path in "Nome file", then its save button.
inline std::unique_ptr<TRisposta<QFileDialog>> SalvaPdfIn(const QString& a_path) {
    return std::make_unique<TRisposta<QFileDialog>>([a_path](QFileDialog* d) {
        auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* bottoni = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!nome || !bottoni || !nome->isVisible()) return false;
        Scrivi(nome, a_path);
        return Clicca(bottoni->button(QDialogButtonBox::Save));
    });
}

// The system's print dialog: "Stampa su file (PDF)" chosen in its printer list, the path in its
// file field, then its print button.
inline std::unique_ptr<TRisposta<QPrintDialog>> StampaSuFileIn(const QString& a_path) {
    return std::make_unique<TRisposta<QPrintDialog>>([a_path](QPrintDialog* d) {
        auto* stampanti = d->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* bottoni = d->findChild<QDialogButtonBox*>();
        if (!stampanti || !file || !bottoni) return false;
        const int pdf = stampanti->count() - 1;  // the file is the list's last entry
        if (stampanti->currentIndex() != pdf) {
            stampanti->setFocus();
            while (stampanti->currentIndex() < pdf) QTest::keyClick(stampanti, Qt::Key_Down);
            return false;  // the field turns on with the choice
        }
        if (!file->isEnabled()) return false;
        Scrivi(file, a_path);
        return Clicca(bottoni->button(QDialogButtonBox::Ok));
    });
}

}  // namespace print_dialogs_test
