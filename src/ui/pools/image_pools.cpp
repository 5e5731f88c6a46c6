/*
 * Lends pictures and digit labels from two separate pools, both keyed by image path. A reused
 * picture already shows what its path asks for, but a reused digit label shares only the strip, so
 * its value is written at each loan. The free functions pass to giveBack(), which keeps what the
 * matching getImage() lent.
 */
#include "ui/pools/image_pools.h"

#include "framework/runtime.h"
#include "framework/util/math.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/image.h"
#include "ui/pools/node_pool.h"

namespace fw {
namespace {

constexpr pf::Size DIGIT_SIZE{33, 64};

struct Images : NodePool, Singleton<Images> {
    Images() : NodePool({.tag = ">>>> fw.ImagePool <<<<<<", .collectMinutes = 20, .warnsOfLeaks = true}) {}
};

struct Numbers : NodePool, Singleton<Numbers> {
    // With stranger warnings off, a label from getImageOutOfPool() can be freed without a log
    // entry: it is detached but not kept.
    Numbers()
        : NodePool({.tag = ">>>> fw.ImageNumPool  <<<<<<",
                    .collectMinutes = 12,
                    .warnsOfStrangers = false,
                    .warnsOfLeaks = true}) {}
};

void showNumber(pf::DigitLabel& label, double value) {
    // The fraction is dropped before the text is made: 12.7 shows as 12.
    label.setText(std::to_string(toInt64(value)));
    label.setAnchor(pf::anchor::BottomLeft);
}

}  // namespace

std::shared_ptr<pf::Image> ImagePool::getImage(const std::string& path) {
    auto image = Images::getInstance().takeIdle<pf::Image>(path);
    if (!image) image = getImageOutOfPool(path);
    // Set at each loan, because the pool's reset does not touch the anchor.
    image->setAnchor(pf::anchor::Center);
    Images::getInstance().handOut(path, image);
    return image;
}

std::shared_ptr<pf::Image> ImagePool::getImageOutOfPool(const std::string& path) {
    return pf::make<pf::Image>(path);
}

void ImagePool::freeImage(const std::shared_ptr<pf::Image>& image) {
    Images::getInstance().giveBack(image);
}

std::shared_ptr<pf::DigitLabel> ImageNumPool::getImage(const std::string& path, double value) {
    auto image = Numbers::getInstance().takeIdle<pf::DigitLabel>(path);
    if (image) {
        showNumber(*image, value);
    } else {
        image = getImageOutOfPool(path, value);
    }
    Numbers::getInstance().handOut(path, image);
    return image;
}

std::shared_ptr<pf::DigitLabel> ImageNumPool::getImageOutOfPool(const std::string& path, double value) {
    auto image = pf::make<pf::DigitLabel>("", path, DIGIT_SIZE);
    showNumber(*image, value);
    return image;
}

void ImageNumPool::freeImage(const std::shared_ptr<pf::DigitLabel>& image) {
    Numbers::getInstance().giveBack(image);
}

}  // namespace fw
