#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class TDataModule1;

// The data of the next delivery note, which the end of the lot puts on the note it stores.
struct LotData {
    QString number; // the operator's note number
    QString producerCode;
    QString producerName;
    QString note;
    QString lotTotal; // declared weight of the lot, whole kilograms
};

// "Dati Bolla" (F3): the lot data the operator prepares before or during a lot. The main window
// shows the number and the lot total in two edits of its own, bound to these: what is typed in
// either place is the lot data. Enter in the number moves to the lot total and on to "Salva"; the
// lot total, here and on the main window, is selected whole when the focus comes to it and takes
// at most kKeptLotTotal digits (a longer one is refused, never cut); the note number takes no
// "," CR or LF (NoteNumberField.h); a producer code that is found brings its name. OK puts number
// and lot total on the main window, cancel puts back what the form held when it opened.
class TModDati : public QDialog {
    Q_OBJECT
public:
    static constexpr int kKeptNumber = 6;
    static constexpr int kKeptCode = 4;
    static constexpr int kKeptName = 20;
    static constexpr int kKeptNote = 30;
    static constexpr int kKeptLotTotal = 6;

    explicit TModDati(TDataModule1& data, QWidget* parent = nullptr);

    // The main window's number and lot total: Enter in the number copies it and moves to the
    // lot total, Enter there copies it and moves back; a change in either is the lot data's.
    void bindMainFields(QLineEdit* number, QLineEdit* lotTotal);
    // Shows the form; true when the operator saved it.
    bool edit();
    LotData lotData() const;
    // Empty code, name, number and note, lot total "0", here and on the main window.
    void clear();
    // The lot data of a lot whose end a restart has to finish, here and on the main window.
    void setLotData(const LotData& data);
    void setProducer(const QString& code, const QString& name);
    // The producer code as a number (0 when there is none), kept for the next start.
    int producerNumber() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showProducerName();

    TDataModule1& data_;
    QLineEdit* Numero = nullptr;
    QLineEdit* Codice = nullptr;
    QLineEdit* Descrizione = nullptr;
    QLineEdit* Note = nullptr;
    QLineEdit* totPartita = nullptr;
    QPushButton* save_ = nullptr;
    std::array<QLabel*, 5> captions_{};
    QLineEdit* mainNumber_ = nullptr;
    QLineEdit* mainLotTotal_ = nullptr;
    // The lot total a click has just brought the focus to, until the click's release.
    QObject* clickedInto_ = nullptr;
};
