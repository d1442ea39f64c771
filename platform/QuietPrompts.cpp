/*
 * Installs itself and later puts the previous prompts back, so nested ones must end in reverse
 * order.
 */
#include "platform/QuietPrompts.h"

CQuietPrompts::CQuietPrompts()
    : m_previous(InstallPrompts(this))
{
}

CQuietPrompts::~CQuietPrompts()
{
    InstallPrompts(m_previous);
}

Answer CQuietPrompts::Ask(const MessagePrompt& prompt)
{
    m_lastMessage = prompt.text;
    return DeclineAnswer(prompt.buttons);
}
