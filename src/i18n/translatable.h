// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// Marks a text of the plain-C++ layers for translation without bringing in Qt:
// the text stays as it is in the code, and lupdate, told that these macros are
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP, puts it in the catalogues under
// its context. Whoever shows the text translates it there, with
// QCoreApplication::translate(context, text) and the same context.
#pragma once

/// `text` as it is, listed for translation under `context` (a string literal
/// that names the source, such as "slantor::sim").
#define SLANTOR_TRANSLATE_NOOP(context, text) text
/// `text` as it is, listed for translation under `context` with plural forms:
/// whoever shows it passes the count to QCoreApplication::translate, and `text`
/// holds "%n" where the count goes.
#define SLANTOR_TRANSLATE_N_NOOP(context, text) text
