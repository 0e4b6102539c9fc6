// Numbers in words, bases and hexadecimal.
#pragma once

void RegisterChbase();
void RegisterNbTexte();
void RegisterHexAndOrSum();
void RegisterHexNotNegFormat();
