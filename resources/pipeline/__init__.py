"""Turns the sources under resources/ into the package that the game reads."""
