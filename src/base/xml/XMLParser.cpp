/*
 * Builds the node tree in one forward pass, as a state machine whose flags say what the current
 * character belongs to. Character data collects in pending_ and is handed to the current element
 * when a tag opens or closes; a finished name opens a node under current_ or returns to its
 * parent, and attributes are stored on current_ as they end. open_ holds the way back to the root.
 * A text that cannot be continued throws ParseFailure, which Parse turns into a log line and an
 * empty result.
 */
#include "base/xml/XMLParser.hpp"

#include <memory>
#include <string>
#include <vector>

#include "base/log/Log.hpp"

namespace brv {
namespace {

using P = XMLParser;
constexpr std::string_view kCDataOpen = "<![CDATA[";

// Thrown from deep inside the scan and caught in Parse, so the steps need no error returns.
struct ParseFailure {
    std::string reason;
};

bool isQuote(char c) { return c == P::QUOTE || c == P::QUOTE2; }

// One scan over one text. The rules are tried in a fixed order for every character; the
// searches below only jump over runs of characters that the same rule would take one by one.
class Scan {
public:
    explicit Scan(std::string_view s) : s_(s) { root_.Set("_text", std::string()); }

    XMLNode run() {
        for (i_ = 0; i_ < s_.size(); ++i_) step(s_[i_]);
        // Elements still open at the end are already linked into their parents, so they come out
        // with the tree.
        return std::move(root_);
    }
    size_t position() const { return i_; }

private:
    // -1 past the end equals no character, so look-ahead needs no length test.
    int at(size_t k) const { return k < s_.size() ? static_cast<unsigned char>(s_[k]) : -1; }
    // Inside a quoted attribute value "<?" and "<!" are plain text.
    bool opens(char second) const { return !quoted_ && s_[i_] == P::LT && at(i_ + 1) == second; }
    // Continues the scan at index k (the loop's own step then moves past it).
    void resumeAt(size_t k) { i_ = k - 1; }
    void stopScan() { i_ = s_.size(); }

    // The order of the tests sets what may nest. Declarations come first, so they also open inside
    // comments and CDATA; "<!" comes after the comment test, so comments do not nest, but before
    // the CDATA test, so a comment can interrupt CDATA. The interrupted state's flag stays set,
    // and the scan falls back into it afterwards.
    void step(char c) {
        if (inDeclaration_) return declaration();
        if (opens(P::QMARK)) {
            inDeclaration_ = true;
            return;
        }
        if (inComment_) return comment();
        if (opens(P::EXCLAMATION)) return markupDeclaration();
        if (inCData_) return cdata();
        if (!inElement_) return text(c);
        if (collectingName_) return nameChar(c);
        attributeChar(c);
    }

    void declaration() {
        size_t end = s_.find("?>", i_);
        if (end == std::string_view::npos) return stopScan();
        inDeclaration_ = false;
        // Lands on the ">", which the loop's own step then passes. The other jumps also stop one
        // character short.
        i_ = end + 1;
    }

    // Ends at "-->"; a "<?" inside still opens a declaration, which is read first.
    void comment() {
        size_t end = s_.find("-->", i_);
        size_t decl = s_.substr(0, end).find("<?", i_);  // only before the end matters
        if (decl != std::string_view::npos) return resumeAt(decl);
        if (end == std::string_view::npos) return stopScan();
        inComment_ = false;
        i_ = end + 2;
    }

    void markupDeclaration() {
        // The opening mark is 9 characters long and at least one more must follow; otherwise the
        // "<!" counts as a comment.
        if (s_.size() > i_ + 9 && s_.compare(i_, kCDataOpen.size(), kCDataOpen) == 0) {
            inCData_ = true;
            i_ += kCDataOpen.size() - 1;
            return;
        }
        inComment_ = true;
    }

    // Content up to "]]>" is text; "<?" and "<!" inside still open a declaration or comment.
    void cdata() {
        size_t k = i_;
        for (; k < s_.size(); ++k) {
            char c = s_[k];
            if (c == P::SQR && at(k + 1) == P::SQR && at(k + 2) == P::GT) break;
            if (c == P::LT && (at(k + 1) == P::QMARK || at(k + 1) == P::EXCLAMATION)) break;
        }
        // Appended before the jump, so text ahead of a nested declaration or comment is kept.
        pending_.append(s_.substr(i_, k - i_));
        if (k == s_.size()) return stopScan();
        if (s_[k] == P::LT) return resumeAt(k);
        inCData_ = false;
        i_ = k + 2;
    }

    void text(char c) {
        if (c == P::LT) {
            inElement_ = true;
            collectingName_ = true;
            return;
        }
        size_t end = s_.find(P::LT, i_);
        if (end == std::string_view::npos) return stopScan();  // trailing text is dropped
        // Adds to what is pending, so a comment does not split text: "a<!--x-->b" followed by a
        // tag gives "ab".
        pending_.append(s_.substr(i_, end - i_));
        resumeAt(end);
    }

    void nameChar(char c) {
        if (c == P::SPACE || c == P::GT) {
            collectingName_ = false;
            // After a space the tag stays open for attributes. This also covers "</b >": the space
            // closes the element, and the ">" then ends the tag in attributeChar.
            if (c == P::GT) inElement_ = false;
            // "<>" or "< ": the character starts the next element's name.
            if (name_.empty()) return name_.push_back(c);
            return name_[0] == P::SLASH ? closeElement() : openElement();
        }
        // Only "/>" right after a name ends the element here, as in "<br/>". Another slash joins
        // the name, so "<a/b>" opens "a/b", and a leading one marks a closing tag.
        if (c == P::SLASH && at(i_ + 1) == P::GT && !name_.empty() && name_[0] != P::SLASH) {
            openElement();
            return closeEmptyElement();
        }
        name_.push_back(c);
    }

    // In <a x="1" b/>, "x" collects as a name, "=" switches to the value, the quotes enclose "1"
    // and the second one stores "@x". Then "b" collects as a name, and "/>" stores "@b" as true.
    void attributeChar(char c) {
        if (quoted_) return quotedValue(c);
        if (c == P::SLASH && at(i_ + 1) == P::GT) return closeEmptyElement();
        if (c == P::GT) {
            // A bare attribute before ">" is stored as "", unlike one before "/>", which becomes
            // true.
            if (!attrName_.empty()) storeAttribute(XMLValue(attrValue_));
            inElement_ = false;
            endAttribute();
            return;
        }
        if (collectingAttrName_) {
            if (c == P::SPACE || c == P::EQUALS) {
                collectingAttrName_ = false;
                collectingAttrValue_ = true;
            } else {
                attrName_.push_back(c);
            }
            return;
        }
        if (collectingAttrValue_) return unquotedValue(c);
        if (c == P::SPACE) return;
        attrValue_.clear();
        attrName_.assign(1, c);
        collectingAttrName_ = true;
    }

    // Either quote character closes the value, whichever opened it.
    void quotedValue(char c) {
        if (isQuote(c)) {
            storeAttribute(XMLValue(attrValue_));
            endAttribute();
            return;
        }
        size_t end = s_.find_first_of("\"'", i_);
        if (end == std::string_view::npos) return stopScan();
        attrValue_.append(s_.substr(i_, end - i_));
        resumeAt(end);
    }

    // Before an opening quote: a space stores the attribute as "", anything else is dropped.
    void unquotedValue(char c) {
        if (isQuote(c)) {
            quoted_ = true;
            return;
        }
        if (c != P::SPACE) return;
        storeAttribute(XMLValue(std::string()));
        endAttribute();
    }

    void storeAttribute(XMLValue value) {
        std::string key;
        key.reserve(attrName_.size() + 1);
        key.push_back('@');
        key.append(attrName_);
        // A repeated attribute replaces the earlier one, so the last value stays.
        current_->Set(key, std::move(value));
    }

    void endAttribute() {
        collectingAttrName_ = false;
        collectingAttrValue_ = false;
        quoted_ = false;
        attrName_.clear();
        attrValue_.clear();
    }

    void flushPending() {
        if (pending_.empty()) return;
        if (auto* t = std::get_if<std::string>(current_->Get("_text"))) t->append(pending_);
        pending_.clear();
    }

    void openElement() {
        // Text read so far belongs to the parent, so it must go out before current_ changes. In
        // "<a>x<b/>y</a>" the two pieces join as "xy" in a.
        flushPending();
        auto node = std::make_unique<XMLNode>(name_);
        XMLValue* slot = current_->Get(name_);
        if (!slot) {
            current_->Set(name_, XMLNodeList());
            // Looked up again because slot was null and Set has just created the entry.
            slot = current_->Get(name_);
        }
        auto* list = std::get_if<XMLNodeList>(slot);
        if (!list) throw ParseFailure{"element <" + name_ + "> clashes with a key of its parent"};
        // The raw pointer is taken before ownership moves to the list, and it holds because lists
        // never relocate their nodes.
        XMLNode* opened = node.get();
        list->Push(std::move(node));
        open_.push_back(current_);
        current_ = opened;
        name_.clear();
    }

    void closeElement() {
        // Flushed before the pop, or the element's last text would land in its parent.
        flushPending();
        std::string closing = std::move(name_);
        name_.clear();
        popElement("closing tag <" + closing + "> has no open element");
    }

    // "/>": the bare attribute before it is true, and the element ends.
    void closeEmptyElement() {
        if (!attrName_.empty())
            storeAttribute(attrValue_.empty() ? XMLValue(true) : XMLValue(attrValue_));
        popElement("\"/>\" has no open element");
        inElement_ = false;
        collectingName_ = false;
        endAttribute();
        // i_ is on the slash; this step and the loop's own pass the ">" too.
        ++i_;
    }

    void popElement(const std::string& failure) {
        if (open_.empty()) throw ParseFailure{failure};
        current_ = open_.back();
        open_.pop_back();
    }

    std::string_view s_;
    size_t i_ = 0;
    XMLNode root_;
    // Points into this object until an element opens, so a Scan must not be moved while in use.
    XMLNode* current_ = &root_;
    std::vector<XMLNode*> open_;  // ancestors of current_
    std::string pending_;
    std::string name_;
    std::string attrName_;
    std::string attrValue_;
    bool inDeclaration_ = false;
    bool inComment_ = false;
    bool inCData_ = false;
    bool inElement_ = false;
    bool collectingName_ = false;
    bool collectingAttrName_ = false;
    bool collectingAttrValue_ = false;
    bool quoted_ = false;
};

}  // namespace

std::optional<XMLNode> XMLParser::Parse(std::string_view content) const {
    Scan scan(content);
    try {
        return scan.run();
    } catch (const ParseFailure& failure) {
        log::error("XML text not readable: {} (at character {})", failure.reason, scan.position());
        // The part of the tree built before the failure is dropped with the scan.
        return std::nullopt;
    }
}

}  // namespace brv
