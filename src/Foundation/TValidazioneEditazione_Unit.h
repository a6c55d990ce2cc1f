#pragma once
// The problems found while checking an editing form before saving, and the text of the message
// box that tells the operator why the form cannot be saved.

#include <QList>
#include <QString>
#include <cstdint>

struct TValidazioneEditazioneItem {
    QString Testo;        // the message
    int32_t CampoId = 0;  // the field it is about
};

class TValidazioneEditazione {
public:
    static constexpr int kMaxItems = 30;

    TValidazioneEditazione();

    // Count becomes 0; the heading flag keeps its value.
    void Clear();
    // Appends the message; ignored once 30 messages are held.
    void Add(const QString& a_message, int32_t a_field);
    int32_t Count() const { return FItemIndex; }
    const TValidazioneEditazioneItem& Item(int32_t a_index) const { return FItems.at(a_index); }

    bool AggiungiIntestazionePerUnoOPiuErrori() const { return FAggiungiIntestazionePerUnoOPiuErrori; }
    void SetAggiungiIntestazionePerUnoOPiuErrori(bool a_value) { FAggiungiIntestazionePerUnoOPiuErrori = a_value; }

    // Every line followed by a line break: text 88 alone without messages; otherwise the heading
    // (text 89 for one message, 90 for more, when the flag is set), then the messages ("%d) %s"
    // numbered from 1 when there is more than one, empty ones included).
    QString GetShowMessageText() const;
    // The non-empty messages in the order added, each followed by a line break; empty without
    // messages.
    QString GetText() const;

private:
    QList<TValidazioneEditazioneItem> FItems;
    int32_t FItemIndex = 0;
    bool FAggiungiIntestazionePerUnoOPiuErrori = true;
};
