def rows():
    return [dict(reset_times=times, spend_diamond=50 * times) for times in range(7)]
