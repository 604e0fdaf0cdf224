#pragma once
// "Regional Standards and Settings": the register's taxes (one or two, their
// names, whether the second is charged on the first), whether taxes are
// added at the end of the sale or included in the prices (for the whole
// shop, in the shared Setup6), the currency, two or three decimals and the
// language of the screens. Nothing is stored before " Submit Changes",
// which ends by restarting the main screen on the new settings.
//
// The independence options only matter for two taxes included in the
// prices: the tax format frame shows them (is tall) exactly then, and
// everything below it moves down with it.

#include <QString>

#include "setup/settings_rows.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace qv {

class ClickLabel;

class Form41 : public Screen {
public:
    Form41() : Screen("Form41") {}

    static constexpr int kDesignWidth = 9735;
    static constexpr int kDesignHeight = 6255;
    // The tax format frame's heights, and the step between them that
    // everything below the frame moves by.
    static constexpr int kTallFrame = 1815;
    static constexpr int kShortFrame = 855;
    static constexpr int kLayoutStep = kTallFrame - kShortFrame;

    Ctl<QGroupBox> Frame10{this}, Frame3{this}, Frame5{this}, Frame1{this}, Frame4{this};
    // The options, by pairs: 25 "Single Tax" / 24 "Two Taxes", 7 independent /
    // 8 co-dependent, 4 added at the end / 3 included in the prices, 5 two /
    // 6 three decimal places.
    Ctl<ClickLabel> ImgOpt25{this}, ImgUnOpt25{this}, ImgOpt24{this}, ImgUnOpt24{this};
    Ctl<ClickLabel> ImgOpt7{this}, ImgUnOpt7{this}, ImgOpt8{this}, ImgUnOpt8{this};
    Ctl<ClickLabel> ImgOpt4{this}, ImgUnOpt4{this}, ImgOpt3{this}, ImgUnOpt3{this};
    Ctl<ClickLabel> ImgOpt5{this}, ImgUnOpt5{this}, ImgOpt6{this}, ImgUnOpt6{this};
    Ctl<ClickLabel> Label15{this}, Label16{this}, Label24{this}, Label25{this}, Label5{this}, Label6{this};
    Ctl<ClickLabel> Label17{this}, Label18{this}, Label2{this}, Label1{this};
    Ctl<QLineEdit> Text8{this};  // the first tax's name
    Ctl<QLineEdit> Text9{this};  // the second tax's name
    Ctl<QComboBox> Combo2{this};  // the currency
    Ctl<QComboBox> Combo1{this};  // the language
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label8{this};     // Add a Currency
    Ctl<ClickLabel> ImgCom11{this}, ClkImgCom11{this}, Label32{this};  // Add/Edit Language
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label4{this};     // Submit Changes
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label39{this};    // Restore Defaults
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label3{this};     // Main Menu
    Ctl<QLabel> ASF{this};

    // An unselected option's picture clicked: the option is selected, its
    // partner not, and the tax format frame and the second name follow.
    void ImgUnOpt_Click(int option);
    // A selected option's picture clicked: only Single Tax and Two Taxes act.
    void ImgOpt_Click(int option);
    bool OptionSelected(int option);
    bool TallTaxFormat() const { return taxFormatHeight_ == kTallFrame; }

    void ImgCom2_Click();   // Submit Changes
    void ImgCom3_Click();   // Restore Defaults
    void ImgCom1_Click();   // Main Menu
    void ImgCom9_Click();   // Add a Currency
    void ImgCom11_Click();  // Add/Edit Language
    void Combo1_LostFocus();
    void Combo2_LostFocus();

    // The currency box's text when no currency is chosen, in the screen's language.
    static QString CurrencyPrompt();
    static inline const QString kLanguagePrompt = QStringLiteral("Select your language");

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    // Submit Changes is offered only after a load that read every row it saves.
    SettingsLoad settingsLoad_;
    void BuildTaxFrames();
    void MakeOption(QWidget* parent, int number, int left, int top);
    void BuildChoiceFrames();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();
    void LoadSettings();
    void LoadLanguages();
    void MoveBelowTaxFormat(int twips);
    void FitTaxFormat();
    // The currency box.
    void FillCurrencies();
    void ShowStoredCurrency(const QString& stored);
    void AddCurrency();
    // The language box's rule: the listed language its text names (the
    // last such), or the prompt.
    void MatchListedLanguage();
    bool StoreSettings();

    int taxFormatHeight_ = kTallFrame;
};

}  // namespace qv
