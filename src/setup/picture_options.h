#pragma once
// The picture options of a settings screen, given as a table: each option's
// number, its selected and unselected pictures and its group. Exactly one
// option of a group is selected.
//
//   constexpr PictureOptionDesign<Form54> kOptions[] = {
//       {1, &Form54::ImgOpt1, &Form54::ImgUnOpt1, 0}, {2, &Form54::ImgOpt2, &Form54::ImgUnOpt2, 0}, ...};

#include <cstddef>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/screen.h"

namespace qv {

template <typename Form>
struct PictureOptionDesign {
    int number;
    Ctl<ClickLabel> Form::*on;
    Ctl<ClickLabel> Form::*off;
    int group;
};

template <typename Form, std::size_t N>
const PictureOptionDesign<Form>* FindOption(const PictureOptionDesign<Form> (&options)[N], int number) {
    for (const PictureOptionDesign<Form>& o : options)
        if (o.number == number) return &o;
    return nullptr;
}

template <typename Form, std::size_t N>
bool OptionShownSelected(Form& form, const PictureOptionDesign<Form> (&options)[N], int number) {
    const PictureOptionDesign<Form>* o = FindOption(options, number);
    return o && !(form.*(o->on))->isHidden();
}

// Shows the option selected and the others of its group not.
template <typename Form, std::size_t N>
void ShowOptionSelected(Form& form, const PictureOptionDesign<Form> (&options)[N], int number) {
    const PictureOptionDesign<Form>* chosen = FindOption(options, number);
    if (!chosen) return;
    for (const PictureOptionDesign<Form>& o : options) {
        if (o.group != chosen->group) continue;
        (form.*(o.on))->setVisible(o.number == number);
        (form.*(o.off))->setVisible(o.number != number);
    }
}

// Makes an option's two pictures, 'selected' shown or not.
template <typename Form, std::size_t N>
void MakeOptionPictures(Form& form, const PictureOptionDesign<Form> (&options)[N], int number, QWidget* parent,
                        int left, int top, int side, bool selected) {
    const PictureOptionDesign<Form>* o = FindOption(options, number);
    PictureToggle t = MakePictureOption(parent, left, top, side, side);
    form.*(o->on) = t.on;
    form.*(o->off) = t.off;
    t.SetValue(selected);
}

// A click on an option's unselected picture runs `unselected` with its
// number; on its selected picture `selected`, where the screen has one.
template <typename Form, std::size_t N>
void ConnectOptionClicks(Form& form, const PictureOptionDesign<Form> (&options)[N], void (Form::*unselected)(int),
                         void (Form::*selected)(int) = nullptr) {
    for (const PictureOptionDesign<Form>& o : options) {
        const int number = o.number;
        OnClick(form.*(o.off), [&form, unselected, number] { (form.*unselected)(number); });
        if (selected) OnClick(form.*(o.on), [&form, selected, number] { (form.*selected)(number); });
    }
}

}  // namespace qv
