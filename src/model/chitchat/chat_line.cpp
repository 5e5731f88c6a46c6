#include "model/chitchat/chat_line.h"

#include <fmt/core.h>

#include "model/core/markup.h"
#include "model/core/received_text.h"
#include "model/core/texts.h"
#include "model/union/union_config.h"
#include "protocol/p18.pb.h"

namespace gm::Chitchat {
namespace {

using Record = p18::sc_18001_chatMessage;

constexpr auto NONE = std::string::npos;

struct LinkForm {
    std::string_view opener;
    std::string_view fieldEnds;  ///< what ends each field between the opener and the words
    std::string_view closer;
};

void unwrapLinks(std::string& text, const LinkForm& form) {
    for (auto start = text.find(form.opener); start != NONE; start = text.find(form.opener, start)) {
        auto words = start + form.opener.size();
        for (const char fieldEnd : form.fieldEnds) {
            words = text.find(fieldEnd, words);
            if (words == NONE) return;
            ++words;
        }
        const auto end = text.find(form.closer, words);
        if (end == NONE) return;
        text.erase(end, form.closer.size()).erase(start, words - start);
    }
}

/// Each whole link gives way to its words. What is left of a broken one is harmless once escaped, and may well be
/// innocent, like the "@e" of a mail address.
std::string linkFree(std::string text) {
    unwrapLinks(text, {"@U@", "@@@", "@e"});
    unwrapLinks(text, {"<underline", ">", "</underline>"});
    return text;
}

/// A player's words keep their faces, colours and breaks; whatever else looks like markup stays words.
std::string playersWords(const std::string& text) {
    return escapeMarkup(linkFree(text), {.faces = true, .colors = true, .breaks = true});
}

std::string contentOf(const Record& record) {
    if (record.msgid() != 0) {
        TextArgs parameters;
        // Half a link left in a parameter stays words, so that it cannot join the text's own.
        for (const std::string& parameter : Util::receivedParams(record.param())) {
            parameters.emplace_back(playersWords(parameter));
        }
        return Util::rawTextWithUniqueID(record.msgid(), parameters);
    }
    if (record.param().empty()) return {};
    const std::string words = Util::receivedText(record.param(0));
    return Id64::from(record.id()).isZero() ? words : playersWords(words);
}

std::string titleOf(const Record& record) {
    const bool isOrdinary = record.has_job() && (record.job() == 0 || record.job() == 1);
    return isOrdinary ? "" : Union::Config::jobType2Txt(record.job());
}

template <class T>
std::optional<T> given(bool isPresent, T value) {
    return isPresent ? std::optional(std::move(value)) : std::nullopt;
}

}  // namespace

ChatLine ChatLine::from(int channel, const Record& record) {
    return {.type = channel,
            .roleId = Id64::from(record.id()),
            .nickName = linkFree(Util::receivedText(record.name(), Util::MOST_RECEIVED_NAME_BYTES)),
            .level = given(record.has_lv(), record.lv()),
            .unionShortName =
                given(record.has_short_name(), Util::receivedText(record.short_name(), Util::MOST_RECEIVED_NAME_BYTES)),
            .unionIconId = given(record.has_icon_id(), record.icon_id()),
            .unionJob = titleOf(record),
            .score = given(record.has_score(), record.score()),
            .sendTime = record.send_time(),
            .msgId = record.msgid(),
            .content = contentOf(record),
            .voiceId = given(record.has_voice_id(), record.voice_id()),
            .para = given(record.has_para(), record.para()),
            .voiceLength = given(record.has_length(), record.length()),
            .gmLv = given(record.has_gm_lv(), record.gm_lv())};
}

std::string nameMarkup(std::string_view nickName) {
    return escapeMarkup(nickName, {.faces = true, .colors = true, .breaks = true});
}

std::string unreadCountText(int count) {
    return count > 99 ? "99+" : std::to_string(count);
}

std::string voiceFileName(Id64 sender, int voiceId) {
    // Both halves at full width, so that no two senders share a name; a negative id keeps only its digits.
    return fmt::format("{:010}{:010}{}", sender.high, sender.low, static_cast<std::uint32_t>(voiceId));
}

}  // namespace gm::Chitchat
