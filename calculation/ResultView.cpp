/*
 * A number caption becomes text on its first read, which caches it with the decimal separator of
 * that moment; whichever setter ran last decides the caption.
 */
#include "calculation/ResultView.h"

#include "engine/NumberFormat.h"
#include "engine/UserInterface.h"

ResultView CalcOutView;

const std::string& ViewLabel::caption() const
{
    if (pending_) {
        caption_ = pending_->prefix + Format(pending_->value, pending_->pattern, Ui().decimalSeparator()) +
                   pending_->suffix;
        pending_.reset();
    }
    return caption_;
}

void ViewLabel::setCaption(std::string text)
{
    pending_.reset();
    caption_ = std::move(text);
}

void ViewLabel::setNumberCaption(std::string prefix, double value, std::string_view pattern, std::string suffix)
{
    // The pattern is only a view: its characters must live until the caption is read.
    pending_ = PendingNumber{std::move(prefix), value, pattern, std::move(suffix)};
}
