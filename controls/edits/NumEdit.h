#pragma once

#include <QLineEdit>

#include <optional>

/// Lets the decimal point of the user's language, typed into a plain field that is read as a number with a
/// point, go in as a point, as it does in a CNumEdit.
void AcceptDecimalPoint(QLineEdit& field);

/// An edit box for one number. What is typed counts once the box is left or Enter is pressed; the value is
/// always finite, and its text writes the decimal point as a point in every language. UI thread only.
class CNumEdit : public QLineEdit {
    Q_OBJECT

public:
    /// Who hears of a change: the owner through Changed, the bound slider through BuddyChanged.
    enum class NotifyMask { Parent = 1, Buddy = 2, Both = 3 };

    static constexpr int ShortestForm = -1;

    explicit CNumEdit(QWidget* parent = nullptr);

    double GetVal() const { return m_value; }
    int GetIntVal() const;      ///< Rounded, and limited to what an int holds.
    void SetVal(double value);  ///< Tells the slider only.
    void SetValNotify(double value, NotifyMask mask);
    void Notify(NotifyMask mask);
    void AddDelta(double delta);  ///< Steps from the text as it stands, and tells both.
    void Commit();                ///< Takes over what was typed, if anything, as leaving the box does.

    void SetRange(double minimum, double maximum);  ///< Limits what is typed or stepped, not SetVal.
    void SetScale(double scale);                    ///< The text shows value / scale.
    void SetLogBase(double base);                   ///< The text shows base ^ value; 0 for none.
    void SetPrecision(int digits);                  ///< Digits after the point, or ShortestForm.
    void SetIntegerOnly(bool on);                   ///< Refuses the point and the exponent while typing.
    void SetWidthInDigits(int digits);              ///< How much room the box asks for.

    void UpdateText();
    bool ReadText();  ///< False, and the value stays, when the text gives no finite number.
    virtual bool IsValidChar(QChar character) const;  ///< Whether it can be typed.

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void Changed(double value);  ///< The user committed or stepped the value, or moved its slider.
    void BuddyChanged(double value);

protected:
    virtual double StrToVal(const QString& text) const;
    virtual QString ValToStr(double value) const;

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Range {
        double minimum;
        double maximum;
    };

    bool Store(double value);

    double m_value = 0;
    double m_scale = 1;
    double m_logBase = 0;
    int m_precision = ShortestForm;
    std::optional<Range> m_range;
    bool m_integerOnly = false;
    int m_widthInDigits = 7;
};

/// The number that a text begins with; 0 when there is none. May be infinite, never NaN.
double ReadLeadingNumber(const QString& text);
