i "scrape" 0   .22 -17 2200 3200 ; the card slides in
i "wood"   .23 .05 -10 850       ; the catch takes it
i "beep"   .4  .08 -22 880       ; the keypad wakes
i "beep"   .51 .14 -22 1175
