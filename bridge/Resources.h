#pragma once

// String-table numbers that every library fills. Also read by the resource compiler.

#define SPluginName 1
#define SPluginAuthor 2
#define SPluginDescription 3
#define SInvalidArguments 4

#define FirstLibraryText 100

#define CategoryTextId(order) (900 + order)
#define ActionNameId(number) (1000 + number)
#define ActionHintId(number) (2000 + number)
