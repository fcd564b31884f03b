Tessel demo: the calculator asked the PC for this program by name.
