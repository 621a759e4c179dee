#pragma once

namespace net {
struct CSMailData;
}

namespace LumoGame::testing {

// Five mails in the mailbox, newest first: unread with gold waiting, read and taken, read without attachment,
// expiring within the day, expiring in three days.
void FillMailSamples();
// The newest sample mail's detail: two lines of text and an attachment of gold and an item.
net::CSMailData SampleMailDetail();

}  // namespace LumoGame::testing
